#include "configurator/levelsettingspanel.h"

#include "board/settingsmodel.h"
#include "board/toolsmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

const QString kEvent = u"event"_s;
const QString kFunction = u"function"_s;
const QString kOn = u"on"_s;
const QString kOff = u"off"_s;

QString onOff(bool on) { return on ? kOn : kOff; }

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
        {u"any"_s, u"any"_s, kOff, kOff},
        {u"plunio"_s, u"specific"_s, kOn, kOff},
        {u"vovodivu"_s, u"specific"_s, kOff, kOn},
        {u"all"_s, u"all"_s, kOff, kOff},
        {u"all-same-time"_s, u"all-same-time"_s, kOff, kOff},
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

bool LevelSettingsPanel::isFinishChosen(const QString &choice) const
{
    const QVariantMap end = m_settings.getEndCondition();
    const QString state = end.value(u"state"_s).toString();
    if (choice == u"plunio"_s)
        return state == u"specific"_s && end.value(u"hero1"_s).toBool();
    if (choice == u"vovodivu"_s)
        return state == u"specific"_s && end.value(u"hero2"_s).toBool();
    return finishChoiceNames().contains(choice) && state == choice;
}

QVariantList LevelSettingsPanel::finishChoices() const
{
    QVariantList rows;
    for (const FinishChoice &c : finishTable())
        rows << QVariantMap{{u"choice"_s, c.name}, {u"chosen"_s, isFinishChosen(c.name)}};
    return rows;
}

void LevelSettingsPanel::setEvents(bool on)
{
    if (eventsOn() != on)
        m_tools.changeCategoryVisibility(kEvent);
}

void LevelSettingsPanel::setGhostMode(bool on)
{
    if (m_modes.setGhost)
        m_modes.setGhost(on);
    m_settings.setSettings(u"ghost"_s, onOff(on));
}

void LevelSettingsPanel::setBatteryMode(bool on)
{
    if (m_modes.setBattery)
        m_modes.setBattery(on);
    m_settings.setSettings(u"battery"_s, onOff(on));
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
    if (clockCount() == 0)
        m_settings.setSettings(u"clockMode"_s, kOn);
    m_settings.incClockCount();
}

void LevelSettingsPanel::decreaseStepLimit()
{
    const int count = clockCount();
    if (count <= 0)
        return;
    if (count == 1)
        m_settings.setSettings(u"clockMode"_s, kOff);
    m_settings.decClockCount();
}

} // namespace plunio
