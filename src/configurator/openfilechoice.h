#pragma once

#include "configurator/folderchoice.h"

namespace plunio {

// The level editor's Open dialog: the folder shown with its folders and level files, one of
// which is chosen; Open then names that file. A press on a folder enters it.
class OpenFileChoice : public FolderChoice
{
    Q_OBJECT
    // The level file chosen in the folder shown ("" for none).
    Q_PROPERTY(QString chosen READ chosen NOTIFY choiceChanged)
    // Its path ("" for none).
    Q_PROPERTY(QString chosenPath READ chosenPath NOTIFY choiceChanged)
    // Open may be pressed: a level file is chosen.
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY choiceChanged)

public:
    explicit OpenFileChoice(std::shared_ptr<Memory> memory = nullptr, QObject *parent = nullptr);

    QString chosen() const { return m_chosen; }
    QString chosenPath() const;
    bool canOpen() const { return !m_chosen.isEmpty(); }

    // The dialog opens on the folder of `currentFile`, or else on the folder last used, with
    // nothing chosen.
    Q_INVOKABLE void start(const QString &currentFile);
    // Open pressed (or an entry pressed twice): the chosen file's path, or "" when none is.
    Q_INVOKABLE QString accept();

signals:
    void choiceChanged();

private:
    void entered() override;
    void filePicked(const QString &name) override;

    QString m_chosen;
};

} // namespace plunio
