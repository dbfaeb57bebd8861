#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The engine's global variable store as the heroes see it: the item counts `<ITEM>_<hero>`,
// `hp_<hero>` and the field globals `FIELD_<SIDE>_<hero>` the conditions read. The engine
// implements it in the game; tests give a plain map.
class GlobalVariables
{
public:
    virtual ~GlobalVariables() = default;
    // An invalid QVariant when the variable has never been set.
    virtual QVariant globalVariable(const QString &name) const = 0;
    virtual void setGlobalVariable(const QString &name, const QVariant &value) = 0;

    // A count as the rules read it: absent, null or not a number is 0.
    int count(const QString &name) const
    {
        bool ok = false;
        const int n = globalVariable(name).toInt(&ok);
        return ok ? n : 0;
    }
};

// A store kept in memory: the test double, and the store of a hero created outside a game.
class MapGlobalVariables : public GlobalVariables
{
public:
    QVariant globalVariable(const QString &name) const override { return m_values.value(name); }
    void setGlobalVariable(const QString &name, const QVariant &value) override
    {
        m_values.insert(name, value);
    }

private:
    QHash<QString, QVariant> m_values;
};

} // namespace plunio
