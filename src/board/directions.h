#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Direction names of actions and records, and the orientation numbers of overlays and figures.
namespace plunio::Directions {

inline const QString LEFT = QStringLiteral("LEFT");
inline const QString RIGHT = QStringLiteral("RIGHT");
inline const QString UP = QStringLiteral("UP");
inline const QString DOWN = QStringLiteral("DOWN");
inline const QString UNDER = QStringLiteral("UNDER");

inline QStringList all() { return {LEFT, RIGHT, UP, DOWN, UNDER}; }

// Orientation numbers: 0 right, 1 down, 2 left, 3 up.
enum Orientation { OrientationRight = 0, OrientationDown = 1, OrientationLeft = 2, OrientationUp = 3 };

// The orientation a bridge built towards `direction` gets; anything unknown counts as right.
inline int orientationOf(const QString &direction)
{
    if (direction == UP)
        return OrientationUp;
    if (direction == DOWN)
        return OrientationDown;
    if (direction == LEFT)
        return OrientationLeft;
    return OrientationRight;
}

} // namespace plunio::Directions
