/*
 * Supplies the base player with one output factory shared by all instances, which lets QML create
 * it without arguments.
 */
#include "shell/sound/gameaudioplayerqml.h"

#include "shell/sound/qtsoundoutput.h"

namespace plunio {

namespace {
QtSoundOutputFactory &qtOutputs()
{
    static QtSoundOutputFactory factory;
    return factory;
}
} // namespace

GameAudioPlayerQML::GameAudioPlayerQML(QObject *parent)
    : GameAudioPlayer(qtOutputs(), parent)
{
}

} // namespace plunio
