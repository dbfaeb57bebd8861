#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio {

class AppsModel;

// The player's level listing: the level files of an edition's folder under the compiled-in
// data. The edition id must be one of the package table's ids before it names a folder, so no
// text from a configuration or a stored state can point the listing anywhere else.
class LevelCatalog
{
public:
    // root: the resource folder holding one folder per edition id.
    explicit LevelCatalog(const AppsModel &apps,
                          QString root = QStringLiteral("qrc:/plunioapp/data/local-app-desc/"));

    // The "*.json" file URLs of the edition's folder, by name; empty for an id that is not in
    // the table or has no folder.
    QStringList levels(const QString &editionId) const;
    bool isKnownEdition(const QString &editionId) const;

private:
    const AppsModel &m_apps;
    QString m_root;
};

} // namespace plunio
