/*
 * Keeps a list of page records and the index of the one on show; title, text and picture are
 * looked up in that record at each read, so no copies have to be kept in step. Lists usually come
 * from withPictures and enter through setPages or updatePages, which put list and index right
 * before either signal goes out.
 */
#include "screens/pagebook.h"

#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace plunio {

PageBook::PageBook(QObject *parent)
    : QObject(parent)
{
}

QVariantList PageBook::withPictures(const QVariant &list, const std::function<QString(int position)> &pictureAt)
{
    QVariantList pages;
    const QVariantList entries = list.toList();
    for (int position = 0; position < entries.size(); ++position) {
        // A skipped entry still uses up its position: for a map, a string and a map, the pictures
        // asked for are 0 and 2.
        if (entries.at(position).typeId() != QMetaType::QVariantMap)
            continue;
        QVariantMap page = entries.at(position).toMap();
        page.insert(u"mImgPath"_s, pictureAt ? pictureAt(position) : QString());
        pages << page;
    }
    return pages;
}

QVariantMap PageBook::currentPage() const
{
    return m_current >= 0 ? m_pages.value(m_current).toMap() : QVariantMap();
}

QString PageBook::title() const
{
    if (m_current < 0)
        return m_titleWithoutPage;
    const QString own = currentPage().value(u"mTitle"_s).toString();
    return own.isEmpty() ? m_untitled : own;
}

QString PageBook::instruction() const
{
    return currentPage().value(u"mInstruction"_s).toString();
}

QString PageBook::picture() const
{
    return currentPage().value(u"mImgPath"_s).toString();
}

void PageBook::setPages(const QVariantList &pages)
{
    m_pages = pages;
    m_current = pages.isEmpty() ? -1 : 0;
    emit pagesChanged();
    emit currentChanged();
}

void PageBook::updatePages(const QVariantList &pages)
{
    const int current = m_current;
    m_pages = pages;
    // The empty case comes first because qBound needs a valid range. Page 4 of a list cut to three
    // pages becomes 2, and -1 becomes 0 once there are pages.
    m_current = pages.isEmpty() ? -1 : qBound(0, current, int(pages.size()) - 1);
    emit pagesChanged();
    emit currentChanged();
}

void PageBook::setTitleWithoutPage(const QString &title)
{
    if (title == m_titleWithoutPage)
        return;
    m_titleWithoutPage = title;
    emit currentChanged();
}

void PageBook::setTitleOfUntitledPage(const QString &title)
{
    if (title == m_untitled)
        return;
    m_untitled = title;
    emit currentChanged();
}

void PageBook::goTo(int index)
{
    // next() and previous() rely on this check to stop at the ends: on page 2 of 3 pages, next()
    // asks for 3 and nothing happens.
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    emit currentChanged();
}

} // namespace plunio
