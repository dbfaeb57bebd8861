#pragma once

#include "board/levelserializable.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

class RecordListModel;

// The code editor's main controller (`zr_gameController`): the editor-side program model as
// data (event rows, function rows, one block list per row, the variable list), the items the
// popups offer, and the run-wide settings (hero speed, field animation time, developer mode).
// It owns the level file's "variables" key.
class EditorController : public QObject, public LevelSerializable
{
    Q_OBJECT
    // Hidden developer mode (level editor, developer loads); toggled by Ctrl+J, Ctrl+Y, Ctrl+H.
    Q_PROPERTY(bool isDeveloperMode READ isDeveloperMode WRITE setDeveloperMode NOTIFY isDeveloperModeChanged)
    // Step interval of a run in ms: one of availableRobotSpeeds (400 at start).
    Q_PROPERTY(int robotSpeed READ robotSpeed WRITE setRobotSpeed NOTIFY robotSpeedChanged)
    // {normal: 400, fast: 200}.
    Q_PROPERTY(QVariantMap availableRobotSpeeds READ availableRobotSpeeds CONSTANT)
    // Length of one field animation in ms (200).
    Q_PROPERTY(int animationFieldDuration READ animationFieldDuration CONSTANT)
    // The loaded program holds an empty placeholder block (its program is then not stored).
    Q_PROPERTY(bool isBasicCodeAtLevel MEMBER m_isBasicCodeAtLevel NOTIFY isBasicCodeAtLevelChanged)
    // Energy per cell of a hero's battery gauge (10).
    Q_PROPERTY(int energyCellSize READ energyCellSize CONSTANT)
    // The host edits a level for two players; nothing in this edition sets it.
    Q_PROPERTY(bool isServerEditMode MEMBER m_isServerEditMode NOTIFY isServerEditModeChanged)
    // The level's variables as the level file holds them: [{modelName}, ...].
    Q_PROPERTY(QVariantList variables READ serialize NOTIFY variablesChanged)
    // Event rows {mId, mAction, mEnvelope, mItem, mHero} and function rows
    // {mId, mName, mSubname, mParameters}.
    Q_PROPERTY(QObject *modelEvents READ modelEventsObject CONSTANT)
    Q_PROPERTY(QObject *modelFunctions READ modelFunctionsObject CONSTANT)
    // Variable names in order of creation; the letters still free, alphabetical.
    Q_PROPERTY(QStringList availableVariables READ availableVariables NOTIFY variablesChanged)
    Q_PROPERTY(QStringList availableVariablesToAdd READ availableVariablesToAdd NOTIFY variablesChanged)
    // Items offered by the use popups and the condition popups for the loaded board.
    Q_PROPERTY(QStringList usableInvertoryItems MEMBER m_usableItems NOTIFY itemsChanged)
    Q_PROPERTY(QStringList availableConditionItems MEMBER m_conditionItems NOTIFY itemsChanged)
public:
    explicit EditorController(QObject *parent = nullptr);
    ~EditorController() override;

    bool isDeveloperMode() const { return m_isDeveloperMode; }
    void setDeveloperMode(bool on);
    int robotSpeed() const { return m_robotSpeed; }
    void setRobotSpeed(int ms);
    QVariantMap availableRobotSpeeds() const;
    int animationFieldDuration() const { return 200; }
    int energyCellSize() const { return 10; }
    void setBasicCodeAtLevel(bool on);
    void setItems(const QStringList &usable, const QStringList &condition);

    RecordListModel *events() const { return m_events; }
    RecordListModel *functions() const { return m_functions; }
    QObject *modelEventsObject() const;
    QObject *modelFunctionsObject() const;
    // The block list (descriptors in program order) of event row / function row i.
    QVariantList eventBlocks(int row) const { return m_eventBlocks.value(row); }
    QVariantList functionBlocks(int row) const { return m_functionBlocks.value(row); }
    void setEventBlocks(int row, const QVariantList &blocks);
    void setFunctionBlocks(int row, const QVariantList &blocks);

    QStringList availableVariables() const { return m_variables; }
    QStringList availableVariablesToAdd() const;
    Q_INVOKABLE void appendVariable(const QString &variable);
    Q_INVOKABLE QString appendFunction(int id, const QVariantList &parameters = {}, const QString &name = {});
    Q_INVOKABLE void appendEvent(int id, const QString &action, const QString &envelope = {},
                                 const QString &item = {}, const QString &hero = {});
    Q_INVOKABLE bool isFunctionWithName(const QString &name) const;
    Q_INVOKABLE QVariantMap getFunctionById(int id) const;
    // Empties the event list, the function list and their block lists.
    void clearRows();
    // Empties the rows and the variable list (a fresh level load).
    void clearProgram();

    // Level-file "variables".
    Q_INVOKABLE QVariantList serialize() const;
    Q_INVOKABLE void deserialize(const QVariant &variables);
    void setVariables(const QStringList &names);
    QString validateLevelValue(const QJsonValue &value) const override;
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

signals:
    void isDeveloperModeChanged();
    void robotSpeedChanged();
    void isBasicCodeAtLevelChanged();
    void isServerEditModeChanged();
    void variablesChanged();
    void itemsChanged();
    void blocksChanged();

private:
    bool m_isDeveloperMode = false;
    int m_robotSpeed = 400;
    bool m_isBasicCodeAtLevel = false;
    bool m_isServerEditMode = false;
    QStringList m_variables;
    QStringList m_usableItems;
    QStringList m_conditionItems;
    RecordListModel *m_events;
    RecordListModel *m_functions;
    QList<QVariantList> m_eventBlocks;
    QList<QVariantList> m_functionBlocks;
};

} // namespace plunio
