/*
 * Builds the answer describing a start event from a kind, a hero and a field. The setters refuse
 * whatever is not on offer, and value() and canAccept() work from the current choices alone.
 * setChoices() supplies the heroes and fields, so COLLISION cannot be accepted before it has
 * delivered a field.
 */
#include "dialogs/programcreatormodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {
const QString collision = u"COLLISION"_s;
}

ProgramCreatorModel::ProgramCreatorModel(Scheduler &scheduler, QObject *parent)
    : PlainDialog(scheduler, parent)
    , m_kind(u"RUN"_s)
    , m_hero(u"main"_s)
{
}

QStringList ProgramCreatorModel::kindsWithHero()
{
    return {u"RUN"_s, u"MESSAGE_1"_s, u"MESSAGE_2"_s, u"MOUSE_CLICK"_s, collision};
}

QStringList ProgramCreatorModel::kinds()
{
    return kindsWithHero()
           + QStringList{u"KEY_CIRCLE"_s, u"KEY_TRIANGLE"_s, u"KEY_RECTANGLE"_s, u"KEY_RECTANGLE_CIRCLE"_s,
                         u"KEY_STAR"_s, u"KEY_2_RECTANGLES"_s, u"KEY_UP"_s, u"KEY_LEFT"_s, u"KEY_RIGHT"_s,
                         u"KEY_DOWN"_s};
}

void ProgramCreatorModel::setKind(const QString &kind)
{
    if (kind == m_kind || !kinds().contains(kind))
        return;
    m_kind = kind;
    emit valueChanged();
}

bool ProgramCreatorModel::needsHero() const { return kindsWithHero().contains(m_kind); }
bool ProgramCreatorModel::needsField() const { return m_kind == collision; }

void ProgramCreatorModel::setHero(const QString &hero)
{
    if (hero == m_hero)
        return;
    // With no heroes listed nothing matches, and the present hero stays.
    for (const QVariant &row : std::as_const(m_heroes)) {
        if (row.toMap().value(u"character"_s).toString() == hero) {
            m_hero = hero;
            emit valueChanged();
            return;
        }
    }
}

void ProgramCreatorModel::setFieldIndex(int index)
{
    if (index == m_fieldIndex || index < 0 || index >= m_fields.size())
        return;
    m_fieldIndex = index;
    emit valueChanged();
}

void ProgramCreatorModel::setChoices(const QVariantList &heroes, const QVariantList &fields)
{
    m_heroes = heroes;
    m_fields = fields;
    // Only the range decides: with index 2, a new list of three fields keeps 2, a list of two
    // gives 0 and an empty list gives -1.
    if (m_fieldIndex < 0 || m_fieldIndex >= m_fields.size())
        m_fieldIndex = m_fields.isEmpty() ? -1 : 0;
    emit choicesChanged();
    emit valueChanged();
}

QVariant ProgramCreatorModel::value() const
{
    QString event = m_kind;
    // Type "a" and item "b" give "COLLISION_a_b". Without a field the event stays plain
    // "COLLISION", which canAccept() keeps from being answered.
    if (needsField() && m_fieldIndex >= 0) {
        const QVariantMap field = m_fields.at(m_fieldIndex).toMap();
        event = collision + u'_' + field.value(u"type"_s).toString() + u'_' + field.value(u"item"_s).toString();
    }
    // The character key is present for every kind, holding null where no hero is needed.
    return QVariantMap{{u"event"_s, event},
                       {u"character"_s, needsHero() ? QVariant(m_hero) : QVariant::fromValue(nullptr)}};
}

bool ProgramCreatorModel::canAccept() const
{
    return !needsField() || m_fieldIndex >= 0;
}

} // namespace plunio
