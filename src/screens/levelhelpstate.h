#pragma once

#include <QtCore/QObject>

namespace plunio {

// Who opened the level help: the gameplay's help button (the level's pages, over its edit view,
// which stays as it was) or the welcome screen's learn button (the general learning pages in
// place of the level's, until the child goes back to the menu).
class LevelHelpState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCalledFromGameplay READ isCalledFromGameplay NOTIFY changed)
    Q_PROPERTY(bool fromMainMenu READ fromMainMenu NOTIFY changed)
public:
    using QObject::QObject;

    bool isCalledFromGameplay() const { return m_fromGameplay; }
    void setCalledFromGameplay(bool on);
    bool fromMainMenu() const { return m_fromMainMenu; }
    void setFromMainMenu(bool on);

signals:
    void changed();

private:
    bool m_fromGameplay = false;
    bool m_fromMainMenu = false;
};

} // namespace plunio
