/*
 * Counts written and suppressed lines per source and kind, in spans that start with the first line
 * after the previous span ran out.
 */
#include "network/loglimiter.h"

using namespace Qt::StringLiterals;

namespace plunio {

bool LogLimiter::allow(int source, const QString &kind, int *left)
{
    Span &span = m_spans[source][kind];
    const qint64 now = m_clock.now();
    if (span.start < 0 || now - span.start >= kSpanMs) {
        span.start = now;
        // left is not cleared here, so the new span's first line can report it.
        span.written = 0;
    }
    if (span.written >= kLinesPerSpan) {
        ++span.left;
        return false;
    }
    ++span.written;
    if (left)
        *left = span.left;
    span.left = 0;
    return true;
}

void LogLimiter::forget(int source) { m_spans.remove(source); }

QString LogLimiter::leftOut(int count)
{
    return count > 0 ? u" (%1 like lines left out)"_s.arg(count) : QString();
}

} // namespace plunio
