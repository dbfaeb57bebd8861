/*
 * Keeps the one file name picked in the Open dialog and turns it into a path. The name is held
 * without its folder, so chosenPath() joins it to the folder now shown, and entering a folder has
 * to clear it.
 */
#include "configurator/openfilechoice.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace plunio {

OpenFileChoice::OpenFileChoice(std::shared_ptr<Memory> memory, QObject *parent)
    : FolderChoice(std::move(memory), parent)
{
}

void OpenFileChoice::start(const QString &currentFile)
{
    enter(startFolder(currentFile));
}

void OpenFileChoice::entered()
{
    if (m_chosen.isEmpty())
        return;
    m_chosen.clear();
    emit choiceChanged();
}

void OpenFileChoice::filePicked(const QString &name)
{
    if (name == m_chosen)
        return;
    m_chosen = name;
    emit choiceChanged();
}

QString OpenFileChoice::chosenPath() const
{
    return m_chosen.isEmpty() ? QString() : QDir(folder()).filePath(m_chosen);
}

QString OpenFileChoice::accept()
{
    // The file may have gone since it was picked, so the disk is asked again; the folder is
    // remembered only for a file that exists.
    const QString path = chosenPath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    remember(folder());
    return path;
}

} // namespace plunio
