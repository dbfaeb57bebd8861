/*
 * Builds the result records, one static function per kind of outcome, and turns them into the map
 * that others read. Each function sets just the fields its outcome needs. In toVariant() a reason
 * or nullData settles `data` alone and returns early; otherwise the optionals that are set become
 * the entries of a `data` map.
 */
#include "engine/resultrecord.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// What the health running out reads as: the text the wrong-code dialog shows and the host's
// clients are told.
QString reasonText(ResultRecord::Reason reason)
{
    // There is no default case, so a compiler that warns about unhandled enum values points here
    // when a Reason is added.
    switch (reason) {
    case ResultRecord::Reason::NoHealth:
        return u"BRAK PUNKTÓW ZDROWIA"_s;
    case ResultRecord::Reason::None:
        break;
    }
    return {};
}

} // namespace

ResultRecord ResultRecord::inTrap(const QString &trap, const QString &hero, std::optional<int> position)
{
    ResultRecord r{RecordType::InTrap};
    r.trap = trap;
    r.hero = hero;
    r.position = position;
    return r;
}

ResultRecord ResultRecord::inDarkness(int position)
{
    ResultRecord r{RecordType::InDarkness};
    r.position = position;
    return r;
}

ResultRecord ResultRecord::explosion(RecordType type, int position, const QString &hero)
{
    ResultRecord r{type};
    r.position = position;
    r.hero = hero;
    return r;
}

ResultRecord ResultRecord::noEnergy(const QString &hero)
{
    ResultRecord r{RecordType::NoEnergy};
    r.hero = hero;
    return r;
}

ResultRecord ResultRecord::noHealth()
{
    ResultRecord r{RecordType::NoHp};
    r.reason = Reason::NoHealth;
    return r;
}

ResultRecord ResultRecord::win(const QString &winner)
{
    ResultRecord r{RecordType::Win};
    r.winner = winner;
    return r;
}

ResultRecord ResultRecord::draw()
{
    ResultRecord r{RecordType::Draw};
    r.nullData = true;
    return r;
}

ResultRecord ResultRecord::noWinner(RecordType type)
{
    ResultRecord r{type};
    // An empty string, yet a set optional: toVariant() still writes the `winner` key. Left unset,
    // the key would be missing.
    r.winner = QString();
    return r;
}

ResultRecord ResultRecord::winGhost(double percent)
{
    ResultRecord r{RecordType::WinGhost};
    r.winner = u"all"_s;
    r.percent = percent;
    return r;
}

// The winner stays unset, so `data` holds `percent` alone, unlike in winGhost().
ResultRecord ResultRecord::loseGhost(double percent)
{
    ResultRecord r{RecordType::LoseGhost};
    r.percent = percent;
    return r;
}

QVariantMap ResultRecord::toVariant() const
{
    QVariantMap record{{u"type"_s, recordTypeName(type)}};
    if (reason != Reason::None) {
        record.insert(u"data"_s, reasonText(reason));
        return record;
    }
    if (nullData) {
        // The key is present with a null value, which differs from a record that has no `data`.
        record.insert(u"data"_s, QVariant::fromValue(nullptr));
        return record;
    }
    QVariantMap data;
    if (trap)
        data.insert(u"trap"_s, *trap);
    // The test is whether the optional is set, not its value, so position 0 is written too.
    if (position)
        data.insert(u"position"_s, *position);
    if (hero)
        data.insert(u"robot"_s, *hero);
    if (winner)
        data.insert(u"winner"_s, *winner);
    if (percent)
        data.insert(u"percent"_s, *percent);
    // With no field set the record carries its type alone, not an empty map.
    if (!data.isEmpty())
        record.insert(u"data"_s, data);
    return record;
}

} // namespace plunio
