#pragma once

#include <QtCore/QString>

namespace plunio {

// What one run came to: its kind and, for a failure, the cause the dialog was opened with. Its
// text form ("win", "wrong-code:WATER", "unfinished:CODE END", "too-long-code", ...) is what the
// game reports as `lastOutcome` and what the level checker prints.
struct Outcome
{
    enum class Kind {
        None,
        Win,
        WinGhost,
        Draw,
        Lose,
        LoseCollect,
        LoseGhost,
        WrongCode,
        Unfinished,
        TooLongCode,
    };

    Kind kind = Kind::None;
    QString cause;

    bool isNone() const { return kind == Kind::None; }
    // "kind" or "kind:cause"; "" for none.
    QString toString() const;
    // The outcome a text names; none for a text no outcome has.
    static Outcome fromString(const QString &text);

    friend bool operator==(const Outcome &a, const Outcome &b) { return a.kind == b.kind && a.cause == b.cause; }
};

// The causes the game's own rules name. Every other cause is the type of the record or of the
// field a run failed on ("WATER", "EXPLOSION", "ENGINE_ERROR", ...).
enum class OutcomeCause {
    Other,
    // Unfinished: the program ended with the level not done, or with coins left behind, or a hero
    // stepped into the dark (the dialogs read this misspelling).
    CodeEnd,
    CoinsLeft,
    Darkness,
    // Wrong code: a step did not settle in time.
    StepTimeout,
};

// "CODE END", "NOT COLLECT COIN", "DARKENSS", "STEP_TIMEOUT"; "" for Other.
QString outcomeCauseName(OutcomeCause cause);
// The cause a text names; Other for any other text.
OutcomeCause outcomeCauseOf(QStringView cause);

} // namespace plunio
