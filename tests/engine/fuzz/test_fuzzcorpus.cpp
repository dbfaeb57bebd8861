// Replays the committed fuzz corpora through the fuzzers' entry functions, so every input
// that once found a fault keeps being checked by the normal build.
#include "fuzzentries.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

// Each corpus file becomes one data row, and its flag selects which entry function gets the bytes.
// A broken check aborts the whole test process, so rows after the failing one do not run; the
// QCOMPARE on 0 only confirms a normal return.
class TestFuzzCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("document");
        for (const auto &[folder, document] : {std::pair{u"program_document"_s, true}, std::pair{u"condition"_s, false}}) {
            const QDir dir(QStringLiteral(PLUNIO_TEST_DIR) + u"/corpus/"_s + folder);
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            // An empty or misplaced corpus folder must fail here, since it would otherwise add no
            // rows and go unnoticed.
            QVERIFY2(!files.isEmpty(), qPrintable(dir.path()));
            for (const QString &f : files)
                QTest::newRow(qPrintable(folder + u'/' + f)) << dir.filePath(f) << document;
        }
    }
    void replay()
    {
        QFETCH(QString, path);
        QFETCH(bool, document);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The pointer refers to the buffer of bytes, which therefore has to outlive the call
        // below.
        const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
        QCOMPARE(document ? plunio::fuzz::programDocument(data, size_t(bytes.size()))
                          : plunio::fuzz::condition(data, size_t(bytes.size())),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "test_fuzzcorpus.moc"
