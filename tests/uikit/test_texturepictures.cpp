#include "uikit/qml/texturepictures.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

// The texture pictures: a picture whose pixels are all opaque is read without an alpha channel
// (so the renderer draws it without blending and skips what lies under it), with the same
// colours; a picture with transparent pixels keeps them.
class TestTexturePictures : public QObject
{
    Q_OBJECT
private slots:
    void opaquePicturesLoseTheirAlphaChannel_data();
    void opaquePicturesLoseTheirAlphaChannel();
};

void TestTexturePictures::opaquePicturesLoseTheirAlphaChannel_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("the screens' background") << u"media/castle/background/background_gameplay_dimmed.png"_s << false;
    QTest::newRow("the count badge") << u"media/castle/modificators/counter-field.png"_s << true;
}

void TestTexturePictures::opaquePicturesLoseTheirAlphaChannel()
{
    QFETCH(QString, id);
    QFETCH(bool, alpha);
    const QString path = TexturePictures::resourcePath(id);
    const QImage stored(path);
    QVERIFY2(!stored.isNull(), qPrintable(path));
    QVERIFY(stored.hasAlphaChannel());

    const QImage read = UploadOncePicture::read(path, QSize());
    QCOMPARE(read.hasAlphaChannel(), alpha);
    QCOMPARE(read.size(), stored.size());
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), stored.convertToFormat(QImage::Format_ARGB32));
    // Scaled to the size asked for, keeping its proportions.
    QCOMPARE(UploadOncePicture::read(path, stored.size() / 2).size(), stored.size() / 2);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestTexturePictures test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_texturepictures.moc"
