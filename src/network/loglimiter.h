#pragma once

#include "engine/scheduler.h"

#include <QtCore/QHash>
#include <QtCore/QString>

namespace plunio {

// Keeps one peer from filling the log: for each source (a connection) and kind of line, at most
// a few lines in a span of time. The first line written after lines were left out says how
// many, so nothing goes unnoticed.
class LogLimiter
{
public:
    static constexpr int kLinesPerSpan = 3;
    static constexpr qint64 kSpanMs = 10'000;

    explicit LogLimiter(const Scheduler &clock) : m_clock(clock) {}

    // Whether a line of `kind` about `source` may be written now. When it may, `*left` (if
    // given) is the number of such lines left out since the last one written.
    bool allow(int source, const QString &kind, int *left = nullptr);
    // The source is gone (its connection closed).
    void forget(int source);

    // " (N like lines left out)" for a count above 0, else "".
    static QString leftOut(int count);

private:
    struct Span {
        qint64 start = -1;
        int written = 0;
        int left = 0;
    };
    const Scheduler &m_clock;
    QHash<int, QHash<QString, Span>> m_spans;
};

} // namespace plunio
