#pragma once

#include "board/levelserializable.h"

#include <QtCore/QAbstractListModel>

namespace plunio {

// The level's settings (level key "settings"), five entries applied by position: 0 "battery",
// 1 "ghost", 2 "endCondition", 3 "clockMode" (the step limit), 4 "mode" (two-player mission).
// Each entry is a plain record: name plus the fields of its kind.
class SettingsModel : public QAbstractListModel, public LevelSerializable
{
    Q_OBJECT
    // Number of entries (5, more when a file lists more).
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Bumped at every change, so QML bindings on the getters re-evaluate.
    Q_PROPERTY(int revision READ revision NOTIFY settingsChanged)

public:
    enum Roles { NameRole = Qt::UserRole + 1, StateRole, Hero1Role, Hero2Role, ClockCountRole,
                 ModeNumberRole, IsCoopRole, EntryRole };

    explicit SettingsModel(QObject *parent = nullptr);

    int count() const { return int(m_entries.size()); }
    int revision() const { return m_revision; }
    QVariantMap entry(int index) const { return m_entries.value(index); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // True when the entry of that name has state "on".
    Q_INVOKABLE bool getSettings(const QString &name) const;
    Q_INVOKABLE void setSettings(const QString &name, const QString &state);
    Q_INVOKABLE void setMode(int number);
    Q_INVOKABLE int getModeNumber() const;
    Q_INVOKABLE bool isCoop() const;
    Q_INVOKABLE void setClockCount(int number);
    Q_INVOKABLE void incClockCount();
    Q_INVOKABLE void decClockCount();
    // The step limit; 0 when there is no "clockMode" entry.
    Q_INVOKABLE int getClockCount() const;
    Q_INVOKABLE void setEndCondition(const QString &state, const QString &hero1 = QStringLiteral("off"),
                                     const QString &hero2 = QStringLiteral("off"));
    // {state, hero1, hero2} with booleans: "specific" as stored, "any" both false, "all" and
    // "all-same-time" both true.
    Q_INVOKABLE QVariantMap getEndCondition() const;

    Q_INVOKABLE void reset();
    Q_INVOKABLE QVariantList serialize() const;
    // Resets, then writes the given entries over the model's by position.
    Q_INVOKABLE void deserialize(const QVariantList &settings);

    QString validateLevelValue(const QJsonValue &value) const override;
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

signals:
    void countChanged();
    void settingsChanged();

private:
    int find(const QString &name) const;
    void changed();

    QList<QVariantMap> m_entries;
    int m_revision = 0;
};

} // namespace plunio
