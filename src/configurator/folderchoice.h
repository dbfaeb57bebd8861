#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantList>

#include <memory>

namespace plunio {

// What the editor's Open and Save As dialogs share: the folder shown with its folders and level
// files (*.json: nothing else is listed), the way into a folder and up out of it, and the
// folder last used, which both dialogs open on (at first the home folder).
class FolderChoice : public QObject
{
    Q_OBJECT
    // The folder shown (an absolute path).
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    // Its entries, folders first then the level files, each {name, isFolder}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY folderChanged)

public:
    // The folder last used, shared by the dialogs that are given the same one.
    struct Memory
    {
        QString folder;
    };

    explicit FolderChoice(std::shared_ptr<Memory> memory, QObject *parent = nullptr);

    QString folder() const { return m_folder; }
    QVariantList entries() const { return m_entries; }

    // Into the folder above.
    Q_INVOKABLE void up();
    // An entry pressed: a folder is entered, a level file picked (filePicked()).
    Q_INVOKABLE void choose(int index);

signals:
    void folderChanged();

protected:
    // Shows `folder` (the home folder when it does not exist).
    void enter(const QString &folder);
    // The folder to open on: that of `currentFile` when it has one, else the last one used.
    QString startFolder(const QString &currentFile) const;
    void remember(const QString &folder) { m_memory->folder = folder; }
    // A folder was entered: what the dialog had chosen in the last one no longer holds.
    virtual void entered() {}
    // The level file of that name in the folder shown was pressed.
    virtual void filePicked(const QString &name) = 0;

private:
    std::shared_ptr<Memory> m_memory;
    QString m_folder;
    QVariantList m_entries;
};

} // namespace plunio
