#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantList>

#include <functional>

namespace plunio {

// A paged help screen's pages {mTitle, mInstruction, mImgPath[, mBorder]} and the page on show,
// with the arrows' and page buttons' rules (no wrap-around). The level help, the help sections
// and the first-steps guide each keep one.
class PageBook : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(int count READ count NOTIFY pagesChanged)
    // The page on show (0-based), -1 while there is none.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE goTo NOTIFY currentChanged)
    // Title and text of the page on show.
    Q_PROPERTY(QString title READ title NOTIFY currentChanged)
    Q_PROPERTY(QString instruction READ instruction NOTIFY currentChanged)
    // The picture of the page on show ("" when none).
    Q_PROPERTY(QString picture READ picture NOTIFY currentChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY currentChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY currentChanged)
public:
    explicit PageBook(QObject *parent = nullptr);

    // The records of a text list (others are left out), each given mImgPath: the picture that
    // `pictureAt` names for its position in the list ("" past its pictures).
    static QVariantList withPictures(const QVariant &list, const std::function<QString(int position)> &pictureAt);

    QVariantList pages() const { return m_pages; }
    int count() const { return int(m_pages.size()); }
    int currentIndex() const { return m_current; }
    QString title() const;
    QString instruction() const;
    QString picture() const;
    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current >= 0 && m_current < count() - 1; }

    // New pages; the first becomes current.
    void setPages(const QVariantList &pages);
    // The same pages with new contents; the page on show stays.
    void updatePages(const QVariantList &pages);
    // The title shown while there is no page, and for a page whose own title is empty.
    void setTitleWithoutPage(const QString &title);
    void setTitleOfUntitledPage(const QString &title);

    Q_INVOKABLE void goTo(int index);
    Q_INVOKABLE void next() { goTo(m_current + 1); }
    Q_INVOKABLE void previous() { goTo(m_current - 1); }
    Q_INVOKABLE void first() { goTo(0); }

signals:
    void pagesChanged();
    void currentChanged();

private:
    QVariantMap currentPage() const;

    QVariantList m_pages;
    int m_current = -1;
    QString m_titleWithoutPage;
    QString m_untitled;
};

} // namespace plunio
