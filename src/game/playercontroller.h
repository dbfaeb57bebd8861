#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// One hero's editor controller (`zr_playerControllerMain`, `...B1`, `...B2`) in its start
// state: it holds no blocks yet.
class PlayerController : public QObject
{
    Q_OBJECT
    // The hero id this controller edits: "main", "b1" or "b2".
    Q_PROPERTY(QString hero READ hero CONSTANT)
public:
    explicit PlayerController(const QString &hero, QObject *parent = nullptr)
        : QObject(parent), m_hero(hero) {}

    QString hero() const { return m_hero; }

private:
    QString m_hero;
};

} // namespace plunio
