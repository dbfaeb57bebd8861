#pragma once

#include <QtCore/QString>

namespace plunio {

// One hero slot of the two-player mode (row 0 is player I, row 1 player II): the hero id
// ("?" while none is chosen), the client that took it (-1 while free), whether its player
// confirmed the hero and whether its client is connected.
struct HeroSlot {
    QString character = QStringLiteral("?");
    int clientId = -1;
    bool isChosen = false;
    bool connected = false;
};

} // namespace plunio
