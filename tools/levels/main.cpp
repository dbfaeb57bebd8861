// plunio-levels verify [--speed normal|fast] [--program valid|start|always-if|always-else|alone]
//                      [--seed N] [--seeds K] [--outcomes INDEX] FILE...
// Plays each level file with the game's core under a manual clock and prints one JSON line
// per file. INDEX is the two-player levels' index with their meant outcomes
// (resources/data/two-player.json). Exit code 0 only when every file ran to an outcome under
// every seed.
#include "levelcheck.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonDocument>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

using namespace Qt::StringLiterals;
using plunio::levels::Program;

namespace {

bool readProgram(const QString &value, Program &program)
{
    const QList<std::pair<QString, Program>> names{{u"valid"_s, Program::Valid},
                                                   {u"start"_s, Program::Start},
                                                   {u"always-if"_s, Program::AlwaysIf},
                                                   {u"always-else"_s, Program::AlwaysElse},
                                                   {u"alone"_s, Program::Alone}};
    for (const auto &[name, p] : names) {
        if (value == name) {
            program = p;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto usage = [&err] {
        err << "usage: plunio-levels verify [--speed normal|fast] [--program valid|start|always-if|always-else|alone]"
               " [--seed N] [--seeds K] [--outcomes INDEX] FILE...\n";
        return 2;
    };
    if (args.isEmpty() || args.takeFirst() != u"verify"_s)
        return usage();
    plunio::levels::VerifyOptions options;
    QStringList files;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == u"--outcomes"_s) {
            if (args.isEmpty())
                return usage();
            QString error;
            options.twoPlayerOutcomes = plunio::levels::readTwoPlayerOutcomes(args.takeFirst(), &error);
            if (!error.isEmpty()) {
                err << "plunio-levels: " << error << '\n';
                return 2;
            }
        } else if (arg == u"--speed"_s || arg == u"--program"_s || arg == u"--seed"_s || arg == u"--seeds"_s) {
            if (args.isEmpty())
                return usage();
            const QString value = args.takeFirst();
            bool ok = true;
            if (arg == u"--speed"_s && (value == u"normal"_s || value == u"fast"_s)) {
                options.fast = value == u"fast"_s;
            } else if (arg == u"--program"_s) {
                ok = readProgram(value, options.program);
            } else if (arg == u"--seed"_s) {
                options.seed = value.toUInt(&ok);
            } else if (arg == u"--seeds"_s) {
                options.seeds = value.toInt(&ok);
                ok = ok && options.seeds >= 1 && options.seeds <= 10000;
            } else {
                ok = false;
            }
            if (!ok)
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
        const QJsonObject report = plunio::levels::verifyLevel(file, options);
        const QString outcome = report.value(u"outcome"_s).toString();
        allEnded = allEnded && outcome != u"stalled"_s && !outcome.startsWith(u"load-error"_s);
        out << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) << '\n';
        out.flush();
    }
    return allEnded ? 0 : 1;
}
