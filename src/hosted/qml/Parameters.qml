import QtQuick
import Quorvel

// The parameter set this game gives the player: no configuration screens, profiles on, one
// application at a time, a workspace at least twice as wide as high; the assets path and the
// edition type ("Typ", the package table's row played).
ParameterSet {
    configScreensAvailable: false
    profilesSupport: true
    multiAppsModeAvailable: false
    minWorkspaceAspectRatio: 2

    property var _alias_assetsPath: ({ title: "Ścieżka do assetów", value: "media" })
    property var _alias_type: ({ title: "Typ", value: hostedRoot.editionType, options: editionNames })

    // The editions by subject: three courses, the server edition and this one.
    readonly property var editionNames: [
        "Kurs 1: nawigacja", "Kurs 1: warunek", "Kurs 1: pętle", "Kurs 1: warunek w pętli",
        "Kurs 1: pętle zagnieżdżone z warunkami", "Kurs 1: pętle z warunkiem", "Kurs 1: zmienne",
        "Kurs 1: funkcje",
        "Kurs 2: nawigacja", "Kurs 2: warunek z alternatywą", "Kurs 2: pętle",
        "Kurs 2: warunek z alternatywą w pętli", "Kurs 2: pętle zagnieżdżone", "Kurs 2: pętle z warunkiem",
        "Kurs 2: zmienne", "Kurs 2: funkcje",
        "Kurs 3: nawigacja", "Kurs 3: warunek", "Kurs 3: pętle", "Kurs 3: warunek w pętli",
        "Kurs 3: pętle zagnieżdżone", "Kurs 3: pętle z warunkiem", "Kurs 3: pętle zagnieżdżone z warunkiem",
        "Kurs 3: zmienne", "Kurs 3: funkcje",
        "Serwer: wszystkie kursy", "Wszystkie kursy"
    ]

    groups: [
        { title: "Application settings", parameters: ["_alias_assetsPath"] },
        { title: "Gra", parameters: ["_alias_type"] }
    ]

    Component.onCompleted: forcedResolution = false
}
