/*
 * Turns the settings panel's switches into writes on the settings model, the tools model and the
 * game controller's mode callbacks, and reads the panel's state back from them. The panel keeps no
 * copy of a setting: each getter asks its source again, and the change signals of both models are
 * passed on as one changed(). The finish choices share one table, used both to list them and to
 * write them.
 */
#include "configurator/levelsettingspanel.h"

#include "board/settingskeys.h"
#include "board/settingsmodel.h"
#include "board/toolsmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

namespace K = SettingsKeys;

const QString kEvent = u"event"_s;
const QString kFunction = u"function"_s;

QString onOff(bool on) { return on ? K::on : K::off; }

// The name is what the panel passes round; state, hero1 and hero2 are what setEndCondition() gets.
// The two single-hero rows share the state K::specific and differ only in the hero values:
// "plunio" writes on and off, "vovodivu" off and on.
struct FinishChoice
{
    QString name;
    QString state;
    QString hero1;
    QString hero2;
};

const QList<FinishChoice> &finishTable()
{
    static const QList<FinishChoice> table{
        {K::any, K::any, K::off, K::off},
        {u"plunio"_s, K::specific, K::on, K::off},
        {u"vovodivu"_s, K::specific, K::off, K::on},
        {K::all, K::all, K::off, K::off},
        {K::allSameTime, K::allSameTime, K::off, K::off},
    };
    return table;
}

} // namespace

QStringList LevelSettingsPanel::finishChoiceNames()
{
    QStringList names;
    for (const FinishChoice &c : finishTable())
        names << c.name;
    return names;
}

LevelSettingsPanel::LevelSettingsPanel(SettingsModel &settings, ToolsModel &tools, Modes modes, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_tools(tools)
    , m_modes(std::move(modes))
{
    connect(&m_settings, &SettingsModel::settingsChanged, this, &LevelSettingsPanel::changed);
    connect(&m_tools, &ToolsModel::toolsChanged, this, &LevelSettingsPanel::changed);
}

bool LevelSettingsPanel::eventsOn() const { return m_tools.getActive(kEvent); }
bool LevelSettingsPanel::functionsOn() const { return m_tools.getActive(kFunction); }
bool LevelSettingsPanel::paramsInFunctions() const { return m_tools.isParamsInFunctionIsAvailable(); }
int LevelSettingsPanel::clockCount() const { return m_settings.getClockCount(); }

// The two hero choices are told apart by their flag, so both read as chosen if both flags are
// true. Other choices compare their name with the state, after a check against the table that
// keeps an unlisted text equal to the state from counting.
bool LevelSettingsPanel::isFinishChosen(const QString &choice) const
{
    const QVariantMap end = m_settings.getEndCondition();
    const QString state = end.value(K::state).toString();
    if (choice == u"plunio"_s)
        return state == K::specific && end.value(K::hero1).toBool();
    if (choice == u"vovodivu"_s)
        return state == K::specific && end.value(K::hero2).toBool();
    return finishChoiceNames().contains(choice) && state == choice;
}

QVariantList LevelSettingsPanel::finishChoices() const
{
    QVariantList rows;
    for (const FinishChoice &c : finishTable())
        rows << QVariantMap{{u"choice"_s, c.name}, {u"chosen"_s, isFinishChosen(c.name)}};
    return rows;
}

// The model call names no target state, so it is made only when the category is not yet as asked;
// asking twice for the same state changes nothing.
void LevelSettingsPanel::setEvents(bool on)
{
    if (eventsOn() != on)
        m_tools.changeCategoryVisibility(kEvent);
}

void LevelSettingsPanel::setGhostMode(bool on)
{
    // The mode goes first: ghostMode() reads the controller, so a refresh set off by the settings
    // write below already finds the new value. The settings value is written even without a
    // setter.
    if (m_modes.setGhost)
        m_modes.setGhost(on);
    m_settings.setSettings(K::ghost, onOff(on));
}

void LevelSettingsPanel::setBatteryMode(bool on)
{
    if (m_modes.setBattery)
        m_modes.setBattery(on);
    m_settings.setSettings(K::battery, onOff(on));
}

void LevelSettingsPanel::chooseFinish(const QString &choice)
{
    for (const FinishChoice &c : finishTable()) {
        if (c.name == choice) {
            m_settings.setEndCondition(c.state, c.hero1, c.hero2);
            return;
        }
    }
}

void LevelSettingsPanel::setParamsInFunctions(bool on)
{
    if (paramsInFunctions() != on)
        m_tools.changeParamsInFunctionAvailable();
}

void LevelSettingsPanel::increaseStepLimit()
{
    // Only the step up from 0 writes the mode; with a limit already set, the count alone changes.
    if (clockCount() == 0)
        m_settings.setSettings(K::clockMode, K::on);
    m_settings.incClockCount();
}

void LevelSettingsPanel::decreaseStepLimit()
{
    const int count = clockCount();
    if (count <= 0)
        return;
    // At 1 the mode goes off and the count is still lowered; at 0 the return above keeps the count
    // from being lowered further.
    if (count == 1)
        m_settings.setSettings(K::clockMode, K::off);
    m_settings.decClockCount();
}

} // namespace plunio
