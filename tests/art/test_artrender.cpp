// The build-time picture renderer: render lists, failures and incremental runs.
#include "svgbatch.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// a red left half on a transparent ground
const QByteArray kSquare = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                           "<rect x='0' y='0' width='5' height='10' fill='#ff0000'/></svg>";

// Red on the left, blue on the right: no transparent pixel.
const QByteArray kOpaque = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                           "<rect x='0' y='0' width='5' height='10' fill='#ff0000'/>"
                           "<rect x='5' y='0' width='5' height='10' fill='#0000ff'/></svg>";

// Replaces the content of an existing file; the folder must already exist.
void write(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

// Runs SvgBatch on small lists in temporary folders that are removed after each test. A list line
// holds source, target, width and height, separated by tabs. Parsing fills the jobs, renderAll()
// draws them, and both report failure through their result and errors().
class TestArtRender : public QObject
{
    Q_OBJECT

private slots:
    void malformedLinesAreNamed_data();
    void malformedLinesAreNamed();
    void rendersAtTheListedSize();
    void jpegTargetIsStoredOpaque();
    void brokenSourceFailsWithoutOutput();
    void unchangedPicturesAreNotRedrawn();
};

void TestArtRender::malformedLinesAreNamed_data()
{
    // Each row breaks a line in one way, so a failure points at the check that let it through.
    QTest::addColumn<QString>("line");
    QTest::newRow("size missing") << u"a.svg\tb.png\t12"_s;
    QTest::newRow("size not a number") << u"a.svg\tb.png\twide\t12"_s;
    QTest::newRow("size zero") << u"a.svg\tb.png\t0\t12"_s;
    QTest::newRow("size absurdly large") << u"a.svg\tb.png\t100000\t12"_s;
    QTest::newRow("spaces instead of tabs") << u"a.svg b.png 12 12"_s;
}

void TestArtRender::malformedLinesAreNamed()
{
    QFETCH(QString, line);
    plunio::SvgBatch batch;
    QVERIFY(!batch.parseText(u"# pictures\n\nok.svg\tok.png\t8\t8\n"_s + line + u"\n"_s, u"/tmp"_s));
    QCOMPARE(batch.jobs().size(), 1); // the good line is kept
    QCOMPARE(batch.errors().size(), 1);
    QVERIFY2(batch.errors().first().startsWith(u"line 4:"_s), qPrintable(batch.errors().first()));
}

void TestArtRender::rendersAtTheListedSize()
{
    QTemporaryDir dir;
    write(dir.filePath(u"sq.svg"_s), kSquare);
    // The paths are relative to the folder of the list file. The target's folders do not exist
    // yet, so the renderer has to make them.
    write(dir.filePath(u"list.txt"_s), "sq.svg\tout/sub/sq.png\t40\t20\n");
    plunio::SvgBatch batch;
    QVERIFY(batch.parse(dir.filePath(u"list.txt"_s)));
    QVERIFY2(batch.renderAll(), qPrintable(batch.errors().join(u"; "_s)));
    const QImage img(dir.filePath(u"out/sub/sq.png"_s));
    QCOMPARE(img.size(), QSize(40, 20));
    // left half red, right half transparent: the drawing fills the target, stretched
    QCOMPARE(QColor(img.pixel(5, 10)), QColor(255, 0, 0));
    QCOMPARE(qAlpha(img.pixel(35, 10)), 0);
}

void TestArtRender::jpegTargetIsStoredOpaque()
{
    QTemporaryDir dir;
    write(dir.filePath(u"sq.svg"_s), kOpaque);
    write(dir.filePath(u"half.svg"_s), kSquare);
    plunio::SvgBatch batch;
    // parseText() has no list file to go by, so the base folder is passed in.
    QVERIFY(batch.parseText(u"sq.svg\tsq.jpg\t40\t20\nhalf.svg\thalf.jpg\t40\t20\n"_s, dir.path()));
    // A picture with transparent pixels is refused as JPEG, and not written.
    QVERIFY(!batch.renderAll());
    QCOMPARE(batch.errors().size(), 1);
    QVERIFY2(batch.errors().first().contains(u"half.jpg"_s), qPrintable(batch.errors().first()));
    QVERIFY(!QFile::exists(dir.filePath(u"half.jpg"_s)));
    QImageReader reader(dir.filePath(u"sq.jpg"_s));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage img = reader.read();
    QCOMPARE(img.size(), QSize(40, 20));
    QVERIFY(!img.hasAlphaChannel());
    const QColor red(img.pixel(5, 10));
    // JPEG is lossy, so the red is checked within a margin and not for an exact 255, 0, 0.
    QVERIFY2(red.red() > 240 && red.green() < 16 && red.blue() < 16, qPrintable(red.name()));
}

void TestArtRender::brokenSourceFailsWithoutOutput()
{
    QTemporaryDir dir;
    write(dir.filePath(u"bad.svg"_s), "<svg><rect");
    write(dir.filePath(u"good.svg"_s), kSquare);
    plunio::SvgBatch batch;
    // A malformed source and a missing one come before the good one, so the good picture appears
    // only if the batch carries on after both failures.
    QVERIFY(batch.parseText(u"bad.svg\tbad.png\t8\t8\nmissing.svg\tmissing.png\t8\t8\ngood.svg\tgood.png\t8\t8\n"_s, dir.path()));
    QVERIFY(!batch.renderAll());
    QCOMPARE(batch.errors().size(), 2);
    QVERIFY(!QFile::exists(dir.filePath(u"bad.png"_s)));
    QVERIFY(!QFile::exists(dir.filePath(u"missing.png"_s)));
    QVERIFY(QFile::exists(dir.filePath(u"good.png"_s))); // one failure does not stop the rest
}

// The batches share one folder, but each is a new object, as in separate runs of the tool. What
// tells a picture is up to date therefore has to be found outside the object.
void TestArtRender::unchangedPicturesAreNotRedrawn()
{
    QTemporaryDir dir;
    write(dir.filePath(u"sq.svg"_s), kSquare);
    const QString list = u"sq.svg\tsq.png\t8\t8\n"_s;
    {
        plunio::SvgBatch first;
        QVERIFY(first.parseText(list, dir.path()));
        QVERIFY(first.renderAll());
        QCOMPARE(first.rendered(), 1);
    }
    {
        plunio::SvgBatch again;
        QVERIFY(again.parseText(list, dir.path()));
        QVERIFY(again.renderAll());
        // rendered() counts the pictures drawn in this run. Having nothing to draw is still a
        // success, so renderAll() returns true.
        QCOMPARE(again.rendered(), 0);
    }
    // a new size in the list redraws the picture even though its source is unchanged
    {
        plunio::SvgBatch resized;
        QVERIFY(resized.parseText(u"sq.svg\tsq.png\t12\t12\n"_s, dir.path()));
        QVERIFY(resized.renderAll());
        QCOMPARE(resized.rendered(), 1);
        QCOMPARE(QImage(dir.filePath(u"sq.png"_s)).size(), QSize(12, 12));
    }
    // a changed source is drawn again
    QThread::msleep(20);
    // The extra newline changes the bytes of the file but not the drawing.
    write(dir.filePath(u"sq.svg"_s), kSquare + "\n");
    plunio::SvgBatch changed;
    QVERIFY(changed.parseText(u"sq.svg\tsq.png\t16\t16\n"_s, dir.path()));
    QVERIFY(changed.renderAll());
    QCOMPARE(changed.rendered(), 1);
    QCOMPARE(QImage(dir.filePath(u"sq.png"_s)).size(), QSize(16, 16));
}

QTEST_MAIN(TestArtRender)
#include "test_artrender.moc"
