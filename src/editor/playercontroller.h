#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace plunio {

class EquipmentModel;

// One hero's editor controller (`zr_playerControllerMain`, `...B1`, `...B2`): it holds the
// hero's inventory bar, which the game controller fills at each level load and clears.
class PlayerController : public QObject
{
    Q_OBJECT
    // The hero id: "main", "b1" or "b2".
    Q_PROPERTY(QString hero READ hero CONSTANT)
    Q_PROPERTY(QString character READ hero CONSTANT)
    // The hero's inventory model (null in the start-state construction).
    Q_PROPERTY(QObject *invertory READ invertoryObject CONSTANT)
public:
    explicit PlayerController(const QString &hero, QObject *parent = nullptr)
        : QObject(parent), m_hero(hero) {}
    // `inventory` is not owned.
    PlayerController(const QString &hero, EquipmentModel *inventory, QObject *parent = nullptr)
        : QObject(parent), m_hero(hero), m_inventory(inventory) {}

    QString hero() const { return m_hero; }
    EquipmentModel *inventory() const { return m_inventory; }
    QObject *invertoryObject() const;

private:
    QString m_hero;
    EquipmentModel *m_inventory = nullptr;
};

} // namespace plunio
