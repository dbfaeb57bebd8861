#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace plunio {

// The dialog set in its start state: every end-of-run dialog hidden. It reserves the object
// names that the scenario runner looks for; the dialogs themselves come with their screens.
class GameDialogs : public QObject
{
    Q_OBJECT
    // How many times resetViews() has run (a start-state trace for callers and tests).
    Q_PROPERTY(int resetCount READ resetCount NOTIFY viewsReset)
public:
    explicit GameDialogs(QObject *parent = nullptr);

    // "winPopup", "winPopupGhost", "drawPopup", "errorPopup".
    static QStringList reservedObjectNames();

    // The placeholder of a dialog by object name (hidden: its "visible" is false), or null.
    Q_INVOKABLE QObject *dialog(const QString &objectName) const;
    // Hides every dialog.
    Q_INVOKABLE void resetViews();
    int resetCount() const { return m_resetCount; }

signals:
    void viewsReset();

private:
    int m_resetCount = 0;
};

} // namespace plunio
