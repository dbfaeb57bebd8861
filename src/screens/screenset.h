#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <array>

namespace plunio {

// Which of the screen switcher's screens are visible. There is no single current screen: each
// screen has its own flag, and the views stack in a fixed order, so an overlay (level list,
// level help, exit confirmation) shows over the gameplay screen that stays visible beneath.
class ScreenSet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool gameplay READ gameplay NOTIFY changed)
    Q_PROPERTY(bool levelList READ levelList NOTIFY changed)
    Q_PROPERTY(bool resetLevels READ resetLevels NOTIFY changed)
    Q_PROPERTY(bool exitConfirmation READ exitConfirmation NOTIFY changed)
    Q_PROPERTY(bool welcome READ welcome NOTIFY changed)
    Q_PROPERTY(bool mainPanel READ mainPanel NOTIFY changed)
    Q_PROPERTY(bool manualConnection READ manualConnection NOTIFY changed)
    Q_PROPERTY(bool languageSet READ languageSet NOTIFY changed)
    Q_PROPERTY(bool levelHelp READ levelHelp NOTIFY changed)
    Q_PROPERTY(bool firstSteps READ firstSteps NOTIFY changed)
    Q_PROPERTY(bool helpSection READ helpSection NOTIFY changed)
    Q_PROPERTY(bool helpCenter READ helpCenter NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool chooseCharacter READ chooseCharacter NOTIFY changed)
    Q_PROPERTY(bool reconnect READ reconnect NOTIFY changed)
    Q_PROPERTY(bool connectionInfo READ connectionInfo NOTIFY changed)
public:
    // Bottom to top, the order in which the views are stacked.
    enum Screen {
        Gameplay, LevelList, ResetLevels, ExitConfirmation, Welcome, MainPanel, ManualConnection,
        LanguageSet, LevelHelp, FirstSteps, HelpSection, HelpCenter, Loading, ChooseCharacter,
        Reconnect, ConnectionInfo, ScreenCount
    };
    Q_ENUM(Screen)

    explicit ScreenSet(QObject *parent = nullptr);

    bool isVisible(Screen screen) const { return m_visible[screen]; }
    void show(Screen screen) { set(screen, true); }
    void hide(Screen screen) { set(screen, false); }
    void set(Screen screen, bool visible);
    // The names of the visible screens, bottom to top ("welcome", "levelList", ...).
    QStringList visibleNames() const;
    static QString name(Screen screen);

    bool gameplay() const { return m_visible[Gameplay]; }
    bool levelList() const { return m_visible[LevelList]; }
    bool resetLevels() const { return m_visible[ResetLevels]; }
    bool exitConfirmation() const { return m_visible[ExitConfirmation]; }
    bool welcome() const { return m_visible[Welcome]; }
    bool mainPanel() const { return m_visible[MainPanel]; }
    bool manualConnection() const { return m_visible[ManualConnection]; }
    bool languageSet() const { return m_visible[LanguageSet]; }
    bool levelHelp() const { return m_visible[LevelHelp]; }
    bool firstSteps() const { return m_visible[FirstSteps]; }
    bool helpSection() const { return m_visible[HelpSection]; }
    bool helpCenter() const { return m_visible[HelpCenter]; }
    bool loading() const { return m_visible[Loading]; }
    bool chooseCharacter() const { return m_visible[ChooseCharacter]; }
    bool reconnect() const { return m_visible[Reconnect]; }
    bool connectionInfo() const { return m_visible[ConnectionInfo]; }

signals:
    void changed();

private:
    std::array<bool, ScreenCount> m_visible{};
};

} // namespace plunio
