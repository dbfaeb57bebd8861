#pragma once

#include "shell/sound/gameaudioplayer.h"

#include <QtQml/qqmlregistration.h>

namespace plunio {

// The sound player as the root document creates it (id gameAudioPlayer), playing through
// Qt Multimedia's sound effects. The root binds rootMuted to its own globalMuted flag.
class GameAudioPlayerQML : public GameAudioPlayer
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GameAudioPlayerQML(QObject *parent = nullptr);
};

} // namespace plunio
