import QtQuick
import QtTest
import Plunio.Sound

// The sound player as the root document creates it, on the real outputs (possibly with no
// audio device): every operation is callable from QML and the mute flags bind.
Item {
    id: root
    property bool rootFlag: false

    GameAudioPlayerQML { id: gameAudioPlayer; rootMuted: root.rootFlag }

    TestCase {
        name: "GameAudioPlayerQML"

        function test_operationsAndFlags() {
            compare(gameAudioPlayer.globalMuted, false)
            compare(gameAudioPlayer.metaSoundNumber, 1)
            gameAudioPlayer.btnClickSoundPlay()
            gameAudioPlayer.moveSoundPlay("b1")
            gameAudioPlayer.moveSoundPlay()
            gameAudioPlayer.collectSoundPlay()
            gameAudioPlayer.trapSoundPlay()
            gameAudioPlayer.bombSoundPlay()
            gameAudioPlayer.trapLaserSoundPlay()
            gameAudioPlayer.teleportSoundPlay()
            gameAudioPlayer.destroyRockSoundPlay()
            gameAudioPlayer.buildBridgeSoundPlay()
            gameAudioPlayer.waterSoundPlay()
            gameAudioPlayer.wrongCodeSoundPlay()
            gameAudioPlayer.winSoundPlay()
            gameAudioPlayer.metaSoundPlay()
            gameAudioPlayer.stopMetaSound()
            gameAudioPlayer.globalMuted = true
            compare(gameAudioPlayer.globalMuted, true)
            root.rootFlag = true
            compare(gameAudioPlayer.rootMuted, true)
            gameAudioPlayer.globalMuted = false
            root.rootFlag = false
        }
    }
}
