#pragma once

// What this process holds in memory, as the system tells it (Linux).
#include <QtCore/QByteArray>
#include <QtCore/QFile>

namespace fixture {

// A figure of /proc/self/status in MB: "VmRSS:" what is resident now, "VmHWM:" the most that
// was since the start or the last resetMemoryPeak(); -1 when the system does not tell.
inline double memoryMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// The peak starts again from what is resident now.
inline bool resetMemoryPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace fixture
