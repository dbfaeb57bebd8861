#include "uikit/qml/texturepictures.h"
#include "uikit/qml/tintedpictures.h"

#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGTexture>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

// The game's picture providers. The texture pictures: a picture whose pixels are all opaque is
// read without an alpha channel (so the renderer draws it without blending and skips what lies
// under it), with the same colours; a picture with transparent pixels keeps them. The tinted
// pictures: an icon drawn in one colour keeps its shape, and only the game's own pictures are
// read.
class TestTexturePictures : public QObject
{
    Q_OBJECT
private slots:
    void opaquePicturesLoseTheirAlphaChannel_data();
    void opaquePicturesLoseTheirAlphaChannel();
    void anUploadedPictureIsNotDecodedAgain();
    void tintKeepsTheShapeAndTakesTheColour_data();
    void tintKeepsTheShapeAndTakesTheColour();
    void tintedIconIsServedAtItsSize();
    void tintedPicturesReadOnlyTheGamesOwn();
};

void TestTexturePictures::opaquePicturesLoseTheirAlphaChannel_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("the full gameplay background") << u"media/castle/background/background_gameplay_fullhd.png"_s << false;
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
    // A frame larger than the picture leaves it as it is, as a plain Image does; only as wide
    // as the frame asks is it made narrower, proportions kept.
    QCOMPARE(UploadOncePicture::read(path, stored.size() * 2).size(), stored.size());
    QCOMPARE(UploadOncePicture::read(path, QSize(stored.width() / 2, stored.height() * 2)).size(),
             stored.size().scaled(QSize(stored.width() / 2, stored.height() * 2), Qt::KeepAspectRatio));
}

void TestTexturePictures::anUploadedPictureIsNotDecodedAgain()
{
    QQuickWindow window;
    window.resize(64, 64);
    window.show();
    QTRY_VERIFY(window.isSceneGraphInitialized());
    const QString path = TexturePictures::resourcePath(u"media/castle/background/background_gameplay_dimmed.jpg"_s);
    const UploadOncePicture picture(path, QSize(), UploadOncePicture::read(path, QSize()));
    QVERIFY(!picture.image().isNull());

    const std::unique_ptr<QSGTexture> texture(picture.createTexture(&window));
    QVERIFY(texture);
    QCOMPARE(texture->textureSize(), picture.textureSize());
    // The next Image of the same picture asks for it and gets the texture: nothing is decoded
    // again for that, and no second copy is held.
    QVERIFY(picture.image().isNull());
    // A texture needed once more (a new window, a lost scene graph) is made from the file again.
    const std::unique_ptr<QSGTexture> again(picture.createTexture(&window));
    QVERIFY(again);
    QCOMPARE(again->textureSize(), picture.textureSize());
}

void TestTexturePictures::tintKeepsTheShapeAndTakesTheColour_data()
{
    QTest::addColumn<QColor>("pixel");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("an opaque white pixel turns the colour") << QColor(255, 255, 255) << QColor(200, 40, 10) << QColor(200, 40, 10);
    QTest::newRow("a half-transparent pixel keeps its alpha") << QColor(255, 255, 255, 128) << QColor(200, 40, 10)
                                                               << QColor(200, 40, 10, 128);
    QTest::newRow("a transparent pixel stays transparent") << QColor(0, 0, 0, 0) << QColor(200, 40, 10) << QColor(0, 0, 0, 0);
    QTest::newRow("a half-transparent colour goes half the way") << QColor(0, 0, 0) << QColor(200, 100, 50, 128)
                                                                  << QColor(100, 50, 25);
}

void TestTexturePictures::tintKeepsTheShapeAndTakesTheColour()
{
    QFETCH(QColor, pixel);
    QFETCH(QColor, tint);
    QFETCH(QColor, expected);
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(pixel);
    const QColor got = TintedPictures::tinted(picture, tint).pixelColor(1, 1);
    QVERIFY2(qAbs(got.red() - expected.red()) <= 2 && qAbs(got.green() - expected.green()) <= 2
                 && qAbs(got.blue() - expected.blue()) <= 2 && qAbs(got.alpha() - expected.alpha()) <= 1,
             qPrintable(got.name(QColor::HexArgb) + u" for "_s + expected.name(QColor::HexArgb)));
}

void TestTexturePictures::tintedIconIsServedAtItsSize()
{
    const QUrl icon(u"qrc:/plunioapp/qml/app/Layout/Components/Style/images/icons/button_help_white.svg"_s);
    const QUrl url = TintedPictures::url(icon, QColor(u"#FFA01C"_s));
    QCOMPARE(url.scheme(), u"image"_s);
    QCOMPARE(url.host(), u"tinted"_s);
    // The provider is handed what follows the provider's name, as the picture cache does.
    TintedPictures provider;
    QSize size;
    const QImage tinted = provider.requestImage(url.toString().mid(qstrlen("image://tinted/")), &size, QSize(24, 24));
    QCOMPARE(tinted.size(), QSize(24, 24));
    QCOMPARE(size, QSize(24, 24));
    int shape = 0;
    for (int y = 0; y < tinted.height(); ++y) {
        for (int x = 0; x < tinted.width(); ++x) {
            const QColor c = tinted.pixelColor(x, y);
            if (c.alpha() < 250)
                continue;
            ++shape;
            QCOMPARE(c.rgb(), QColor(u"#FFA01C"_s).rgb());
        }
    }
    QVERIFY2(shape > 20, "the icon's shape is there");
    QVERIFY(TintedPictures::url(QUrl(), Qt::white).isEmpty());
}

void TestTexturePictures::tintedPicturesReadOnlyTheGamesOwn()
{
    TintedPictures provider;
    for (const QUrl &outside : {QUrl(u"file:///etc/passwd"_s), QUrl(u"qrc:/plunioapp/../../etc/passwd"_s)}) {
        const QString id = TintedPictures::url(outside, Qt::white).toString().mid(qstrlen("image://tinted/"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not a colour and a picture of the game"_s));
        QVERIFY(provider.requestImage(id, nullptr, QSize(24, 24)).isNull());
    }
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestTexturePictures test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_texturepictures.moc"
