/*
 * Serves a fixed table of heroes and their pictures, filled in the constructor and not changed
 * afterwards. Every row is a map with the same keys, and these keys are also the role names.
 * data() therefore turns a role into its name and looks that up in the row, while get() and
 * getCharacter() hand out whole rows under the same keys.
 */
#include "characters/charactersmodel.h"

#include "engine/heros.h"

using namespace Qt::StringLiterals;

namespace plunio {

// The standing pictures are built from folder and stem, so the stem hero-primary gives
// hero-primary-front.png in the hero's folder. The death pictures depend on the folder alone.
// `full` is set for a hero that has battery and death pictures.
static QVariantMap row(const QString &id, const QString &stem, bool full)
{
    const QString p = id + u'/' + stem;
    QVariantMap r = {{u"character"_s, id},
                     {u"front_image"_s, p + u"-front.png"_s},
                     {u"back_image"_s, p + u"-back.png"_s},
                     // The side pictures are named after where the hero looks on screen.
                     {u"left_image"_s, p + u"-right.png"_s},
                     {u"right_image"_s, p + u"-left.png"_s}};
    const QStringList extra = {u"front_image_battery"_s, u"back_image_battery"_s, u"left_image_battery"_s,
                               u"right_image_battery"_s, u"trap_death_image_h"_s, u"trap_death_image_v"_s,
                               u"bomb_death_image"_s, u"no_energy_death_image"_s};
    // The keys are entered empty first, so a row without `full` still answers these roles with an
    // empty text instead of an invalid value.
    for (const QString &key : extra)
        r.insert(key, QString());
    if (full) {
        r[u"front_image_battery"_s] = p + u"-front-energy.png"_s;
        r[u"back_image_battery"_s] = p + u"-back-energy.png"_s;
        // Left and right are crossed here just as for the pictures without a battery.
        r[u"left_image_battery"_s] = p + u"-right-energy.png"_s;
        r[u"right_image_battery"_s] = p + u"-left-energy.png"_s;
        r[u"trap_death_image_h"_s] = id + u"/hero-trap-horizontal.png"_s;
        r[u"trap_death_image_v"_s] = id + u"/hero-trap-vertical.png"_s;
        r[u"bomb_death_image"_s] = id + u"/hero-bomb.png"_s;
        r[u"no_energy_death_image"_s] = id + u"/no-energy.png"_s;
    }
    return r;
}

CharactersModel::CharactersModel(QObject *parent) : QAbstractListModel(parent)
{
    // No view can be attached during construction, so the rows are set without insert signals.
    m_rows = {row(Heros::PLUNIO, u"hero-primary"_s, true), row(Heros::VOVODIVU, u"hero-secondary"_s, true),
              row(Heros::RAROREDUD, u"hero-third"_s, false)};
}

int CharactersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QHash<int, QByteArray> CharactersModel::roleNames() const
{
    // Each name has to equal a key written by row(). A name that differs would make data() return
    // an invalid value for that role.
    return {{CharacterRole, "character"},
            {FrontImageRole, "front_image"},
            {BackImageRole, "back_image"},
            {LeftImageRole, "left_image"},
            {RightImageRole, "right_image"},
            {FrontImageBatteryRole, "front_image_battery"},
            {BackImageBatteryRole, "back_image_battery"},
            {LeftImageBatteryRole, "left_image_battery"},
            {RightImageBatteryRole, "right_image_battery"},
            {TrapDeathImageHRole, "trap_death_image_h"},
            {TrapDeathImageVRole, "trap_death_image_v"},
            {BombDeathImageRole, "bomb_death_image"},
            {NoEnergyDeathImageRole, "no_energy_death_image"}};
}

QVariant CharactersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    // A role outside the table, such as Qt::DisplayRole, has no name and gives an invalid value.
    const QByteArray key = roleNames().value(role);
    return key.isEmpty() ? QVariant() : m_rows.at(index.row()).value(QString::fromLatin1(key));
}

QVariantMap CharactersModel::get(int index) const
{
    return index >= 0 && index < count() ? m_rows.at(index) : QVariantMap();
}

QVariant CharactersModel::getCharacter(const QString &name) const
{
    for (const QVariantMap &r : m_rows) {
        if (r.value(u"character"_s).toString() == name)
            return r;
    }
    // A null pointer reaches QML as null, where an empty QVariant would arrive as undefined.
    return QVariant::fromValue(nullptr);
}

QStringList CharactersModel::getCharactersName() const
{
    QStringList ids;
    for (const QVariantMap &r : m_rows)
        ids << r.value(u"character"_s).toString();
    return ids;
}

} // namespace plunio
