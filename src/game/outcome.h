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

} // namespace plunio
