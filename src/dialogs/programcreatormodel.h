#pragma once

#include "dialogs/plaindialog.h"

#include <QtCore/QStringList>
#include <QtCore/QVariantList>

namespace plunio {

// The program creator: the kind of start event, the hero for the kinds that need one, and for
// "COLLISION" the field type collided with. OK answers {event, character}: the kind, or
// "COLLISION_<type>_<item>" of the chosen field, and the chosen hero, or null for a kind that
// needs none.
class ProgramCreatorModel : public PlainDialog
{
    Q_OBJECT
    // The 15 start kinds, the five that need a hero first.
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)
    // The chosen kind ("RUN" at first); an unknown kind is ignored.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY valueChanged)
    Q_PROPERTY(bool needsHero READ needsHero NOTIFY valueChanged)
    // The kind is "COLLISION", which also needs a field.
    Q_PROPERTY(bool needsField READ needsField NOTIFY valueChanged)
    // The characters table's heroes, rows {character, front_image}.
    Q_PROPERTY(QVariantList heroes READ heroes NOTIFY choicesChanged)
    // The chosen hero id ("main" at first); only a listed hero can be chosen.
    Q_PROPERTY(QString hero READ hero WRITE setHero NOTIFY valueChanged)
    // The board's collidable fields, rows {type, item, image}.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY choicesChanged)
    // Index of the chosen field in `fields` (0 at first, -1 while there is none).
    Q_PROPERTY(int fieldIndex READ fieldIndex WRITE setFieldIndex NOTIFY valueChanged)
public:
    explicit ProgramCreatorModel(Scheduler &scheduler, QObject *parent = nullptr);

    static QStringList kinds();
    static QStringList kindsWithHero();

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    bool needsHero() const;
    bool needsField() const;
    QVariantList heroes() const { return m_heroes; }
    QString hero() const { return m_hero; }
    void setHero(const QString &hero);
    QVariantList fields() const { return m_fields; }
    int fieldIndex() const { return m_fieldIndex; }
    void setFieldIndex(int index);

    // Replaces the lists offered; a chosen field that is gone falls back to the first.
    Q_INVOKABLE void setChoices(const QVariantList &heroes, const QVariantList &fields);

    QVariant value() const override;
    // "COLLISION" answers only with a field chosen.
    bool canAccept() const override;

signals:
    void choicesChanged();

private:
    QString m_kind;
    QString m_hero;
    QVariantList m_heroes;
    QVariantList m_fields;
    int m_fieldIndex = -1;
};

} // namespace plunio
