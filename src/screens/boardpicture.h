#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace plunio {

// The board picture of the level help: written as temp_board_image.png into the user's cache
// folder, replacing the previous one. The folder is made when it is missing; a failed write
// is reported and leaves no URL to a stale picture.
class BoardPicture
{
public:
    static constexpr const char *kFileName = "temp_board_image.png";

    // The folder defaults to the user's writable cache location.
    explicit BoardPicture(QString folder = {});

    QString folder() const { return m_folder; }
    QString filePath() const;
    // Writes the picture (PNG bytes); true on success. On failure error() says why.
    bool write(const QByteArray &png);
    QString error() const { return m_error; }
    // The file's URL (file:// and the absolute path).
    QUrl url() const { return QUrl::fromLocalFile(filePath()); }

private:
    QString m_folder;
    QString m_error;
};

} // namespace plunio
