// The file that keeps a record (the progress, a player's state, a level), on a real file system
// that fills up: whatever goes wrong, not one byte of what was kept before is lost, and the log
// says what happened, once.
#include "../support/fulldisk.h"
#include "../support/logcapture.h"

#include "engine/recordfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

#include <sys/fsuid.h>
#include <sys/stat.h>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

enum class Situation {
    FullDisk,
    CannotBeOpened,
    NoRecord,
    SecondBadFile,
    CannotBeMoved,
    NoFolder,
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A record much bigger than the room a full disk leaves.
QJsonObject bigRecord()
{
    QJsonArray done;
    for (int level = 0; level < 2000; ++level)
        done.append(level);
    return {{u"doneLevelsArray"_s, done}, {u"coinsEarned"_s, 7}};
}

int linesWith(const QStringList &lines, const QString &piece)
{
    return int(lines.filter(piece).size());
}

} // namespace

Q_DECLARE_METATYPE(Situation)

class TestRecordFile : public QObject
{
    Q_OBJECT
private slots:
    void nothingKeptBeforeIsLost_data();
    void nothingKeptBeforeIsLost();
};

void TestRecordFile::nothingKeptBeforeIsLost_data()
{
    QTest::addColumn<Situation>("situation");
    // What the file held before; what read() gives; whether the new record is written.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("readsARecord");
    QTest::addColumn<bool>("written");
    // Where the bytes of before are kept afterwards ("" for the file itself), and what the log
    // says once.
    QTest::addColumn<QStringList>("keptAs");
    QTest::addColumn<QString>("logSays");

    const QByteArray old = R"({"coinsEarned": 3})";
    QTest::newRow("a write the full disk cannot take leaves the old file as it was")
        << Situation::FullDisk << old << true << false << QStringList{QString()} << u"was not written"_s;
    QTest::newRow("a file no one may open is moved aside, never written over")
        << Situation::CannotBeOpened << old << false << true << QStringList{u"state-unreadable-1.json"_s}
        << u"it cannot be read"_s;
    QTest::newRow("a file that holds no record is moved aside")
        << Situation::NoRecord << QByteArray("[1, 2, 3]") << false << true
        << QStringList{u"state-unreadable-1.json"_s} << u"it holds no JSON object"_s;
    QTest::newRow("a second bad file is kept beside the first")
        << Situation::SecondBadFile << QByteArray(R"({"coinsEarned": )") << false << true
        << QStringList{u"state-unreadable-1.json"_s, u"state-unreadable-2.json"_s} << u"it is not JSON"_s;
    QTest::newRow("a bad file that cannot be moved aside is never written over")
        << Situation::CannotBeMoved << QByteArray("not a record") << false << false << QStringList{QString()}
        << u"could not be moved aside, so nothing is written over it"_s;
    QTest::newRow("a file stands where the folder should be")
        << Situation::NoFolder << QByteArray("a file, not a folder") << false << false << QStringList{QString()}
        << u"cannot be made"_s;
}

void TestRecordFile::nothingKeptBeforeIsLost()
{
    QFETCH(Situation, situation);
    QFETCH(QByteArray, before);
    QFETCH(bool, readsARecord);
    QFETCH(bool, written);
    QFETCH(QStringList, keptAs);
    QFETCH(QString, logSays);

    test::FullDisk disk;
    const QString folder = situation == Situation::NoFolder ? disk.filePath(u"plunio"_s) : disk.folder();
    const QString path = QDir(folder).filePath(u"state.json"_s);
    // Where the bytes of `before` lie from the start.
    const QString placed = situation == Situation::NoFolder ? folder : path;
    QVERIFY(put(placed, before));
    QByteArray secondBad;

    test::LogCapture log(QtWarningMsg);
    RecordFile file(path, u"Progress"_s);
    switch (situation) {
    case Situation::CannotBeOpened: {
        QVERIFY(::chmod(qPrintable(path), 0) == 0);
        // Root may open any file: the file is read as nobody, in a folder nobody may change.
        QVERIFY(::chmod(qPrintable(folder), 0777) == 0);
        const bool asNobody = ::geteuid() == 0;
        if (asNobody)
            ::setfsuid(65534);
        QCOMPARE(file.read().has_value(), readsARecord);
        if (asNobody)
            ::setfsuid(0);
        break;
    }
    case Situation::SecondBadFile: {
        QCOMPARE(file.read().has_value(), readsARecord);
        QVERIFY(file.write(bigRecord()));
        // The new file is spoilt as well, and read at the next start.
        secondBad = "{\"doneLevelsArray\": [1, ";
        QVERIFY(put(path, secondBad));
        RecordFile next(path, u"Progress"_s);
        QCOMPARE(next.read().has_value(), false);
        QVERIFY(next.write(bigRecord()));
        break;
    }
    case Situation::CannotBeMoved: {
        const QString pinned = disk.filePath(u"pinned.json"_s);
        QVERIFY(put(pinned, before));
        if (!disk.pin(pinned, path)) {
            if (::geteuid() == 0)
                QSKIP("needs a non-root user or the right to mount: nothing else keeps root from moving a file");
            QVERIFY(::chmod(qPrintable(folder), 0555) == 0);
        }
        QCOMPARE(file.read().has_value(), readsARecord);
        QVERIFY(!file.writable());
        break;
    }
    default:
        QCOMPARE(file.read().has_value(), readsARecord);
    }

    if (situation == Situation::FullDisk)
        QVERIFY(disk.fill(256));
    // Twice, as a game writes at every change: one line in the log, not one per change.
    if (situation != Situation::SecondBadFile) {
        QCOMPARE(file.write(bigRecord()), written);
        QCOMPARE(file.write(bigRecord()), written);
    }
    disk.free();
    ::chmod(qPrintable(folder), 0700);
    // (What was kept of a file no one could open is looked at by its owner again.)
    for (const QString &aside : keptAs.filter(u"unreadable"_s))
        ::chmod(qPrintable(QDir(folder).filePath(aside)), 0600);

    const QByteArray now = bytesOf(path);
    if (written) {
        QCOMPARE(QJsonDocument::fromJson(now).object(), bigRecord());
    } else {
        QVERIFY2(!file.problem().isEmpty(), "the failure is reported");
        QCOMPARE(now, situation == Situation::NoFolder ? QByteArray() : before);
    }
    QList<QByteArray> keptBytes{before, secondBad};
    for (int i = 0; i < keptAs.size(); ++i) {
        const QString where = keptAs.at(i).isEmpty() ? placed : QDir(folder).filePath(keptAs.at(i));
        QCOMPARE(bytesOf(where), keptBytes.at(i));
    }
    // Nothing half written is left beside the file.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(u".filler"_s);
    names.removeAll(u"pinned.json"_s);
    QStringList expected = keptAs.filter(u"unreadable"_s);
    if (situation != Situation::NoFolder)
        expected.prepend(u"state.json"_s);
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);

    QVERIFY2(linesWith(log.lines(), logSays) >= 1, qPrintable(log.lines().join(u'\n')));
    QVERIFY2(linesWith(log.lines(), u"Progress: "_s) == log.lines().size(), qPrintable(log.lines().join(u'\n')));
    if (!written)
        QVERIFY2(linesWith(log.lines(), logSays) == 1, qPrintable(log.lines().join(u'\n')));
    if (situation == Situation::FullDisk) {
        // Once the disk has room again the record is written.
        QVERIFY(file.write(bigRecord()));
        QCOMPARE(QJsonDocument::fromJson(bytesOf(path)).object(), bigRecord());
    }
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_recordfile.moc"
