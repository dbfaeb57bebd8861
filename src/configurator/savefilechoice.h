#pragma once

#include "configurator/folderchoice.h"

namespace plunio {

// The level editor's Save As dialog: the folder shown with its folders and level files, the
// name typed, and the file they name. A name may be a plain file name (in the folder shown), a
// path below that folder, or a full path ("/", "~/"); ".json" is added when the name lacks it.
// Save is possible as soon as the name names a file in an existing folder, and asks once more
// before an existing file is replaced.
class SaveFileChoice : public FolderChoice
{
    Q_OBJECT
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
    explicit SaveFileChoice(std::shared_ptr<Memory> memory = nullptr, QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString target() const;
    QString problem() const;
    bool replacing() const { return !m_replacing.isEmpty() && m_replacing == target(); }
    bool canSave() const;

    // The dialog opens on the folder of `currentFile` with its name, or, without one, on the
    // folder last used (at first the home folder) with no name.
    Q_INVOKABLE void start(const QString &currentFile);
    // Save pressed (or Return in the name): the file to write, or "" when there is none yet:
    // a name that names a folder enters it, an existing file is replaced only at the second
    // press, and a name that names no file changes nothing.
    Q_INVOKABLE QString accept();

signals:
    void choiceChanged();

private:
    void entered() override;
    // A file pressed: its name taken.
    void filePicked(const QString &name) override { setName(name); }
    // The path the name names, ".json" not yet added; "" for no name.
    QString namedPath() const;

    QString m_name;
    // The file the last press found existing: the next press on it replaces it.
    QString m_replacing;
};

} // namespace plunio
