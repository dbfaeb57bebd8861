#pragma once

#include "screens/boardpicture.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

namespace plunio {

class RecordListModel;

// The board picture on the level help's first page: asked of the view once a level is in, the
// view's grab written to the picture file, its URL put on the first page. A failed grab or write
// leaves no stale picture of an earlier level there.
class HelpBoardPicture : public QObject
{
    Q_OBJECT
    // URL of the board picture file ("" until one has been written).
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
public:
    // `pages`: the level help's pages {mTitle, mInstruction, mImgPath} (may be null). The picture
    // goes on their first page while `onFirstPage` holds (always when empty).
    HelpBoardPicture(const QString &folder, RecordListModel *pages, std::function<bool()> onFirstPage,
                     QObject *parent = nullptr);

    // Asks the view for the picture.
    void prepare() { emit requested(); }
    // The view's answer: the picture as PNG bytes (empty when grabbing failed).
    bool taken(const QByteArray &png);
    QString url() const { return m_url; }
    QString error() const { return m_error; }

signals:
    // The view is to grab the board area and answer with taken().
    void requested();
    void failed(const QString &error);
    void urlChanged();

private:
    void putOnFirstPage();

    BoardPicture m_file;
    RecordListModel *m_pages;
    std::function<bool()> m_onFirstPage;
    QString m_url;
    QString m_error;
};

} // namespace plunio
