// plunio-levels verify [--speed normal|fast] [--program valid|start|always-if|always-else|alone]
//                      [--seed N] [--seeds K] [--outcomes INDEX] FILE...
// plunio-levels verify --report concepts --chapters CHAPTERS [--seed N] [--seeds K] [--outcomes INDEX] FILE...
// plunio-levels verify --report course --chapters CHAPTERS --texts DIR --tutorial SCRIPT FILE...
// Plays each level file with the game's core under a manual clock and prints one JSON line
// per file. INDEX is the two-player levels' index with their meant outcomes
// (resources/data/two-player.json). Exit code 0 only when every file ran to an outcome under
// every seed. The concepts report says per file what its chapter (from the chapter index
// resources/data/tools/plans/chapters.json) teaches and whether the reference solution needs
// it; its exit code is 0 when every file could be read. The course report holds the rules over
// all the levels at once (board shapes and sizes, step limits, the news of the help texts in
// DIR, the palettes, the tutorial SCRIPT's lessons, the chapter names), one JSON line per rule;
// its exit code is 0 when every file could be read.
#include "conceptreport.h"
#include "courserules.h"
#include "levelcheck.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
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

QJsonObject readObject(const QString &path, bool *ok)
{
    QFile f(path);
    QJsonParseError error;
    const QJsonDocument doc = f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll(), &error) : QJsonDocument();
    *ok = *ok && doc.isObject();
    return doc.object();
}

// The course report: every file of the index's folder by its number (the others are no part of
// the course).
int reportCourse(const QString &chapters, const QString &textsDir, const QString &tutorial, const QStringList &files,
                 QTextStream &out)
{
    bool ok = true;
    const QJsonObject index = readObject(chapters, &ok);
    const QString folder = index.value(u"serialId"_s).toString();
    QHash<int, QJsonObject> levels;
    for (const QString &file : files) {
        const QFileInfo info(file);
        const QJsonObject level = readObject(file, &ok);
        if (info.dir().dirName() == folder)
            levels.insert(info.completeBaseName().section(u'-', -1).toInt(), level);
    }
    QHash<int, QJsonObject> texts;
    const QDir dir(textsDir);
    for (const QString &name : dir.entryList({u"chapter-*.json"_s}, QDir::Files, QDir::Name)) {
        const QJsonObject chapter = readObject(dir.filePath(name), &ok);
        for (auto it = chapter.begin(); it != chapter.end(); ++it)
            texts.insert(it.key().toInt(), it.value().toObject());
    }
    QList<int> lessons;
    for (const QJsonValue &v : readObject(tutorial, &ok).value(u"tutorialLevelIndex"_s).toArray())
        lessons << v.toInt();
    for (const QJsonObject &line : plunio::levels::courseRules(index, levels, texts, lessons))
        out << QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) << '\n';
    return ok ? 0 : 1;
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
               " [--seed N] [--seeds K] [--outcomes INDEX] FILE...\n"
               "       plunio-levels verify --report concepts --chapters CHAPTERS [--seed N] [--seeds K] [--outcomes INDEX] FILE...\n"
               "       plunio-levels verify --report course --chapters CHAPTERS --texts DIR --tutorial SCRIPT FILE...\n";
        return 2;
    };
    if (args.isEmpty() || args.takeFirst() != u"verify"_s)
        return usage();
    plunio::levels::VerifyOptions options;
    QStringList files;
    bool concepts = false;
    bool course = false;
    QString chapterIndex, textsDir, tutorial;
    QHash<QString, plunio::levels::ChapterNeed> chapters;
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
        } else if (arg == u"--report"_s) {
            const QString report = args.isEmpty() ? QString() : args.takeFirst();
            if (report != u"concepts"_s && report != u"course"_s)
                return usage();
            concepts = report == u"concepts"_s;
            course = report == u"course"_s;
        } else if (arg == u"--texts"_s || arg == u"--tutorial"_s) {
            if (args.isEmpty())
                return usage();
            (arg == u"--texts"_s ? textsDir : tutorial) = args.takeFirst();
        } else if (arg == u"--chapters"_s) {
            if (args.isEmpty())
                return usage();
            QString error;
            chapterIndex = args.first();
            chapters = plunio::levels::readChapterNeeds(args.takeFirst(), &error);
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
    if (files.isEmpty() || (concepts || course) != !chapters.isEmpty() || course != !textsDir.isEmpty()
        || course != !tutorial.isEmpty())
        return usage();
    if (course)
        return reportCourse(chapterIndex, textsDir, tutorial, files, out);
    if (concepts) {
        bool allRead = true;
        for (const QString &file : files) {
            const QJsonObject report = plunio::levels::reportConcepts(file, options, chapters);
            allRead = allRead && !report.value(u"why"_s).toString().startsWith(u"load-error"_s);
            out << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) << '\n';
            out.flush();
        }
        return allRead ? 0 : 1;
    }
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
