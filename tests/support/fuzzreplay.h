#pragma once

// What every fuzz target shares: the application object the game's classes expect, made once,
// and, in a build without libFuzzer, the replay of the seed corpus that runs each file of the
// folders named on the command line through the target's entry.
#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace plunio::fuzz {

// The application object, made on the first call when there is none; the game's warnings are
// silenced, as bad input makes them by the thousand.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false\n*.debug=false\n*.info=false"));
    }
}

using Entry = int (*)(const uint8_t *data, size_t size);

// Runs every file matching `patterns` under each folder of the command line through `entry`;
// 0 when at least one file ran.
inline int replayCorpus(int argc, char **argv, const QStringList &patterns, Entry entry)
{
    int files = 0;
    for (int a = 1; a < argc; ++a) {
        QDirIterator it(QString::fromLocal8Bit(argv[a]), patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.readAll();
            entry(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++files;
        }
    }
    std::printf("replayed %d files\n", files);
    return files > 0 ? 0 : 1;
}

} // namespace plunio::fuzz
