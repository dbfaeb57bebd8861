/*
 * Resolves the typed name against the shown folder and decides what a press of Save does.
 * namedPath() gives the plain path, target() turns it into a file, and problem() and canSave()
 * judge that file against the disk at each call. accept() uses all of these and remembers in
 * m_replacing which existing file has been asked about.
 */
#include "configurator/savefilechoice.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

const QString kSuffix = u".json"_s;

} // namespace

SaveFileChoice::SaveFileChoice(std::shared_ptr<Memory> memory, QObject *parent)
    : FolderChoice(std::move(memory), parent)
{
}

void SaveFileChoice::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // Another name withdraws the pending question, so replacing a file again takes two presses.
    m_replacing.clear();
    emit choiceChanged();
}

QString SaveFileChoice::namedPath() const
{
    QString typed = m_name.trimmed();
    if (typed.isEmpty())
        return {};
    // mid(1) keeps the slash, so "~/a" becomes the home path plus "/a". A name such as "~a" is not
    // expanded and counts as relative.
    if (typed == u"~"_s || typed.startsWith(u"~/"_s))
        typed = QDir::homePath() + typed.mid(1);
    const QString path = QDir::isAbsolutePath(typed) ? typed : folder() + u'/' + typed;
    // A name ending in a separator names a folder; cleanPath would take the separator away.
    return typed.endsWith(u'/') ? QDir::cleanPath(path) + u'/' : QDir::cleanPath(path);
}

QString SaveFileChoice::target() const
{
    const QString path = namedPath();
    if (path.isEmpty() || path.endsWith(u'/') || QFileInfo(path).isDir())
        return {};
    // "Level.JSON" stays as it is, while "a.txt" becomes "a.txt.json".
    return path.endsWith(kSuffix, Qt::CaseInsensitive) ? path : path + kSuffix;
}

QString SaveFileChoice::problem() const
{
    const QString path = namedPath();
    if (path.isEmpty())
        return u"noName"_s;
    // An existing folder is no problem, because accept() enters it.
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
    enter(startFolder(currentFile));
    const QFileInfo current(currentFile);
    // The file's name is kept only if the folder now shown is really the one it lies in.
    m_name = !currentFile.isEmpty() && current.absolutePath() == folder() ? current.fileName() : QString();
    m_replacing.clear();
    emit choiceChanged();
}

void SaveFileChoice::entered()
{
    m_replacing.clear();
    emit choiceChanged();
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
    // Comparing paths, not just a flag, ties the confirmation to the very file asked about.
    if (why == u"exists"_s && m_replacing != file) {
        m_replacing = file;
        emit choiceChanged();
        return {};
    }
    remember(QFileInfo(file).absolutePath());
    m_replacing.clear();
    return file;
}

} // namespace plunio
