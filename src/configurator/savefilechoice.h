#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantList>

namespace plunio {

// The level editor's Save As dialog: the folder shown with its folders and level files, the
// name typed, and the file they name. A name may be a plain file name (in the folder shown), a
// path below that folder, or a full path ("/", "~/"); ".json" is added when the name lacks it.
// Save is possible as soon as the name names a file in an existing folder, and asks once more
// before an existing file is replaced.
class SaveFileChoice : public QObject
{
    Q_OBJECT
    // The folder shown (an absolute path).
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    // Its entries, folders first then the level files, each {name, isFolder}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY folderChanged)
    // The name as typed.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY choiceChanged)
    // The file a save would write (an absolute path), or "" while the name names none.
    Q_PROPERTY(QString target READ target NOTIFY choiceChanged)
    // Why Save cannot go ahead: "" (it can), "noName", "noFolder" (the named folder does not
    // exist), "exists" (the file exists: the next Save replaces it).
    Q_PROPERTY(QString problem READ problem NOTIFY choiceChanged)
    // The last Save found the file existing: the next one replaces it.
    Q_PROPERTY(bool replacing READ replacing NOTIFY choiceChanged)
    // Save may be pressed: the name names a file in an existing folder, or a folder to enter.
    Q_PROPERTY(bool canSave READ canSave NOTIFY choiceChanged)

public:
    explicit SaveFileChoice(QObject *parent = nullptr);

    QString folder() const { return m_folder; }
    QVariantList entries() const { return m_entries; }
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString target() const;
    QString problem() const;
    bool replacing() const { return !m_replacing.isEmpty() && m_replacing == target(); }
    bool canSave() const;

    // The dialog opens on the folder of `currentFile` with its name, or, without one, on the
    // folder last saved into (at first the home folder) with no name.
    Q_INVOKABLE void start(const QString &currentFile);
    // An entry pressed: a folder is entered, a file's name taken.
    Q_INVOKABLE void choose(int index);
    // Into the folder above.
    Q_INVOKABLE void up();
    // Save pressed (or Return in the name): the file to write, or "" when there is none yet:
    // a name that names a folder enters it, an existing file is replaced only at the second
    // press, and a name that names no file changes nothing.
    Q_INVOKABLE QString accept();

signals:
    void folderChanged();
    void choiceChanged();

private:
    // The path the name names, ".json" not yet added; "" for no name.
    QString namedPath() const;
    void enter(const QString &folder);

    QString m_folder;
    QString m_lastFolder;
    QVariantList m_entries;
    QString m_name;
    // The file the last press found existing: the next press on it replaces it.
    QString m_replacing;
};

} // namespace plunio
