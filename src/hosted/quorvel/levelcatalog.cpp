/*
 * Lists the JSON level files of one edition as URLs. levels() first has isKnownEdition() match the
 * id against the package table, and only then builds a folder name from it, turns that into a path
 * QDir can read and puts the names found back on the URL.
 */
#include "hosted/quorvel/levelcatalog.h"

#include "shell/appsmodel.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>

using namespace Qt::StringLiterals;

namespace plunio {

LevelCatalog::LevelCatalog(const AppsModel &apps, QString root)
    : m_apps(apps)
    , m_root(std::move(root))
{
    // levels() appends the id directly, so the root has to end in a slash.
    if (!m_root.endsWith(u'/'))
        m_root += u'/';
}

bool LevelCatalog::isKnownEdition(const QString &editionId) const
{
    if (editionId.isEmpty())
        return false;
    for (const AppsModel::Row &row : m_apps.rows()) {
        if (row.serialId == editionId)
            return true;
    }
    return false;
}

QStringList LevelCatalog::levels(const QString &editionId) const
{
    if (!isKnownEdition(editionId))
        return {};
    // For "qrc:/a/" and id "x" the URL is "qrc:/a/x"; dropping three characters leaves ":/a/x".
    const QString folderUrl = m_root + editionId;
    // QDir reads resources by ":/..." paths and local files by their paths.
    const QString path = folderUrl.startsWith(u"qrc:"_s)    ? folderUrl.mid(3)
                         : folderUrl.startsWith(u"file:"_s) ? QUrl(folderUrl).toLocalFile()
                                                            : folderUrl;
    const QDir folder(path);
    QStringList urls;
    for (const QString &name : folder.entryList({u"*.json"_s}, QDir::Files, QDir::Name))
        urls << folderUrl + u'/' + name;
    return urls;
}

} // namespace plunio
