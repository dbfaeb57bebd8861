#pragma once

#include <QtCore/QJsonValue>
#include <QtCore/QString>

namespace plunio {

// An owner of one top-level key of a level file (the board model owns "board", the engine
// "engineCode", the game controller "validCode", the board panel "ghosts", ...). The
// serializer first asks every owner to check its value, and only when all agree hands the
// values over, so a bad file changes no owner.
class LevelSerializable
{
public:
    virtual ~LevelSerializable() = default;

    // An error text when `value` cannot be loaded (wrong type or size), else the empty text.
    // Must not change anything.
    virtual QString validateLevelValue(const QJsonValue &value) const
    {
        Q_UNUSED(value);
        return {};
    }
    // Replaces the owner's state from a value that passed validateLevelValue().
    virtual void deserializeLevelValue(const QJsonValue &value) = 0;
    // The owner's state as the level file's value of its key.
    virtual QJsonValue serializeLevelValue() const = 0;
    // The value a level takes for the key when it has none (a new level, a file without the
    // key); asked once, when the owner is registered: by default its state then.
    virtual QJsonValue startLevelValue() const { return serializeLevelValue(); }

    // Loads `value` when validateLevelValue() finds nothing wrong with it, otherwise leaves the
    // owner as it was. Returns whether it loaded.
    bool loadLevelValue(const QJsonValue &value)
    {
        if (!validateLevelValue(value).isEmpty())
            return false;
        deserializeLevelValue(value);
        return true;
    }
};

} // namespace plunio
