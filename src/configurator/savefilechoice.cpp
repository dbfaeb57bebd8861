#include "configurator/savefilechoice.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

const QString kSuffix = u".json"_s;

} // namespace

SaveFileChoice::SaveFileChoice(QObject *parent) : QObject(parent), m_lastFolder(QDir::homePath()) {}

void SaveFileChoice::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    m_replacing.clear();
    emit choiceChanged();
}

QString SaveFileChoice::namedPath() const
{
    QString typed = m_name.trimmed();
    if (typed.isEmpty())
        return {};
    if (typed == u"~"_s || typed.startsWith(u"~/"_s))
        typed = QDir::homePath() + typed.mid(1);
    const QString path = QDir::isAbsolutePath(typed) ? typed : m_folder + u'/' + typed;
    // A name ending in a separator names a folder; cleanPath would take the separator away.
    return typed.endsWith(u'/') ? QDir::cleanPath(path) + u'/' : QDir::cleanPath(path);
}

QString SaveFileChoice::target() const
{
    const QString path = namedPath();
    if (path.isEmpty() || path.endsWith(u'/') || QFileInfo(path).isDir())
        return {};
    return path.endsWith(kSuffix, Qt::CaseInsensitive) ? path : path + kSuffix;
}

QString SaveFileChoice::problem() const
{
    const QString path = namedPath();
    if (path.isEmpty())
        return u"noName"_s;
    if (path.endsWith(u'/') || QFileInfo(path).isDir())
        return QFileInfo(path).isDir() ? QString() : u"noFolder"_s;
    const QFileInfo file(target());
    if (!file.dir().exists())
        return u"noFolder"_s;
    return file.exists() ? u"exists"_s : QString();
}

bool SaveFileChoice::canSave() const
{
    const QString why = problem();
    return why.isEmpty() || why == u"exists"_s;
}

void SaveFileChoice::start(const QString &currentFile)
{
    const QFileInfo current(currentFile);
    const bool known = !currentFile.isEmpty() && current.isAbsolute() && current.dir().exists();
    const QString folder = known ? current.absolutePath() : m_lastFolder;
    enter(QFileInfo(folder).isDir() ? folder : QDir::homePath());
    m_name = known ? current.fileName() : QString();
    m_replacing.clear();
    emit choiceChanged();
}

void SaveFileChoice::enter(const QString &folder)
{
    m_folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QVariantList entries;
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        entries << QVariantMap{{u"name"_s, name}, {u"isFolder"_s, true}};
    for (const QString &name : dir.entryList({u"*.json"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        entries << QVariantMap{{u"name"_s, name}, {u"isFolder"_s, false}};
    m_entries = entries;
    m_replacing.clear();
    emit folderChanged();
    emit choiceChanged();
}

void SaveFileChoice::choose(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    const QVariantMap entry = m_entries.at(index).toMap();
    const QString name = entry.value(u"name"_s).toString();
    if (entry.value(u"isFolder"_s).toBool())
        enter(m_folder + u'/' + name);
    else
        setName(name);
}

void SaveFileChoice::up()
{
    QDir dir(m_folder);
    if (dir.cdUp())
        enter(dir.absolutePath());
}

QString SaveFileChoice::accept()
{
    const QString path = namedPath();
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        enter(path);
        setName(QString());
        return {};
    }
    const QString file = target();
    const QString why = problem();
    if (file.isEmpty() || why == u"noFolder"_s)
        return {};
    if (why == u"exists"_s && m_replacing != file) {
        m_replacing = file;
        emit choiceChanged();
        return {};
    }
    m_lastFolder = QFileInfo(file).absolutePath();
    m_replacing.clear();
    return file;
}

} // namespace plunio
