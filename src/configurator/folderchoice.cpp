/*
 * Lists one folder at a time and moves between folders by row number. choose() and up() both go
 * through enter(), which rebuilds the folder and its entries together, so a pressed row is looked
 * up in the list that was last announced. startFolder() only answers a path and enters nothing.
 */
#include "configurator/folderchoice.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace plunio {

FolderChoice::FolderChoice(std::shared_ptr<Memory> memory, QObject *parent)
    : QObject(parent)
    , m_memory(memory ? std::move(memory) : std::make_shared<Memory>())
{
    if (m_memory->folder.isEmpty())
        m_memory->folder = QDir::homePath();
}

QString FolderChoice::startFolder(const QString &currentFile) const
{
    const QFileInfo current(currentFile);
    // Only the directory has to exist, so a current file that is gone from the disk still leads to
    // its folder.
    if (!currentFile.isEmpty() && current.isAbsolute() && current.dir().exists())
        return current.absolutePath();
    return m_memory->folder;
}

void FolderChoice::enter(const QString &folder)
{
    // A path to a plain file ends up in the home folder too.
    const QString shown = QFileInfo(folder).isDir() ? folder : QDir::homePath();
    m_folder = QDir::cleanPath(QFileInfo(shown).absoluteFilePath());
    QVariantList entries;
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        entries << QVariantMap{{u"name"_s, name}, {u"isFolder"_s, true}};
    for (const QString &name : dir.entryList({u"*.json"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        entries << QVariantMap{{u"name"_s, name}, {u"isFolder"_s, false}};
    m_entries = entries;
    emit folderChanged();
    // Called last, so an override finds the new folder and entries in place.
    entered();
}

void FolderChoice::choose(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    const QVariantMap entry = m_entries.at(index).toMap();
    const QString name = entry.value(u"name"_s).toString();
    if (entry.value(u"isFolder"_s).toBool())
        enter(QDir(m_folder).filePath(name));
    else
        filePicked(name);
}

void FolderChoice::up()
{
    QDir dir(m_folder);
    if (dir.cdUp())
        enter(dir.absolutePath());
}

} // namespace plunio
