// plunio-levels verify [--speed normal|fast] [--program valid|start] FILE...
// Plays each level file with the game's core under a manual clock and prints one JSON line
// per file. Exit code 0 only when every file ran to an outcome.
#include "levelcheck.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonDocument>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto usage = [&err] {
        err << "usage: plunio-levels verify [--speed normal|fast] [--program valid|start] FILE...\n";
        return 2;
    };
    if (args.isEmpty() || args.takeFirst() != u"verify"_s)
        return usage();
    bool fast = false;
    bool valid = true;
    QStringList files;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == u"--speed"_s || arg == u"--program"_s) {
            if (args.isEmpty())
                return usage();
            const QString value = args.takeFirst();
            if (arg == u"--speed"_s && (value == u"normal"_s || value == u"fast"_s))
                fast = value == u"fast"_s;
            else if (arg == u"--program"_s && (value == u"valid"_s || value == u"start"_s))
                valid = value == u"valid"_s;
            else
                return usage();
        } else if (arg.startsWith(u"--"_s)) {
            return usage();
        } else {
            files << arg;
        }
    }
    if (files.isEmpty())
        return usage();
    bool allEnded = true;
    for (const QString &file : files) {
        const QJsonObject report = plunio::levels::verifyLevel(file, valid, fast);
        const QString outcome = report.value(u"outcome"_s).toString();
        allEnded = allEnded && outcome != u"stalled"_s && !outcome.startsWith(u"load-error"_s);
        out << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) << '\n';
        out.flush();
    }
    return allEnded ? 0 : 1;
}
