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

void OpenFileChoice::choose(int index)
{
    if (index < 0 || index >= entries().size())
        return;
    const QVariantMap entry = entries().at(index).toMap();
    const QString name = entry.value(u"name"_s).toString();
    if (entry.value(u"isFolder"_s).toBool()) {
        enter(QDir(folder()).filePath(name));
        return;
    }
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
    const QString path = chosenPath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    remember(folder());
    return path;
}

} // namespace plunio
