#pragma once

#include "engine/recordtypes.h"

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <optional>

namespace plunio {

// A hero's result record whose `data` is more than one plain value: an accident (a trap, the
// dark, a bomb, no energy, no health left) or a verdict of the win rules. The heroes build it
// typed; toVariant() gives the record the middleware, the promises and the host's peers read,
// with its keys and texts as they read them.
struct ResultRecord
{
    // Why a run ends without a field to name; the record's `data` says it in words.
    enum class Reason { None, NoHealth };

    RecordType type = RecordType::Unknown;
    // `data`'s fields, each written only when set.
    std::optional<QString> trap;
    std::optional<int> position;
    // The hero the accident befell (`data.robot`).
    std::optional<QString> hero;
    std::optional<QString> winner;
    std::optional<double> percent;
    Reason reason = Reason::None;
    // `data` is null (a draw).
    bool nullData = false;

    // IN_TRAP: {trap, robot} and, where the hero's cell counts, its position.
    static ResultRecord inTrap(const QString &trap, const QString &hero, std::optional<int> position);
    static ResultRecord inDarkness(int position);
    // EXPLOSION or EXPLOSION_SELF.
    static ResultRecord explosion(RecordType type, int position, const QString &hero);
    static ResultRecord noEnergy(const QString &hero);
    static ResultRecord noHealth();
    static ResultRecord win(const QString &winner);
    static ResultRecord draw();
    // LOSE_NO_MONEY or LOSE_NO_SYNCHRO: no one won.
    static ResultRecord noWinner(RecordType type);
    static ResultRecord winGhost(double percent);
    static ResultRecord loseGhost(double percent);

    QVariantMap toVariant() const;
};

} // namespace plunio
