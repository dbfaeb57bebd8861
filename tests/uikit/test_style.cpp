/*
 * Checks what Style hands to the interface: sizes, colours, picture addresses, font families and
 * glyphs. Each test builds its own Style, alone or on a LayoutSystem, and compares single values,
 * reaching into the nested tables through member(). Where sizes matter, the layout is widened to
 * 1920 after the Style exists, so the checks also cover tables that must follow a changed factor.
 * A fake font loader records what is asked for, and the data-driven tests take their rows from the
 * slot with the same name and a _data ending.
 */
#include "uikit/blocksizes.h"
#include "uikit/fontloader.h"
#include "uikit/layoutsystem.h"
#include "uikit/style.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {
// Pretends every font file loads, naming it after the file.
class NamingFontLoader : public FontLoader
{
public:
    // Paths in the order they were requested, so a test can check both how many files were asked
    // for and which ones.
    QStringList asked;
    QString loadFont(const QString &path) override
    {
        asked << path;
        // Takes what follows the last slash, then what comes before the first dot:
        // ":/fonts/Sarabun/Sarabun-SemiBold.ttf" gives "Sarabun-SemiBold".
        return path.section(u'/', -1).section(u'.', 0, 0);
    }
};

// Walks a dotted path through nested maps, one key a step: "items.width" reads the entry "width"
// of the map under "items". A missing key, or a step into a value that is no map, ends in an
// invalid QVariant, which callers see as 0, an empty string or an empty map. A key that itself
// holds a dot cannot be reached.
QVariant member(const QVariantMap &map, const QString &path)
{
    QVariant v = map;
    for (const QString &key : path.split(u'.'))
        v = v.toMap().value(key);
    return v;
}
} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its _data slot by name alone, so
// the two must be renamed together.
class TestStyle : public QObject
{
    Q_OBJECT
private slots:
    void fontSizesTruncateAtEachStep_data();
    void fontSizesTruncateAtEachStep();
    void blockAndIconSizesFollowTheVerticalFactor();
    void writtenBlockSizeSurvivesAFactorChange();
    void factorChangeNotifiesTheTables();
    void castleColoursAndThemes();
    void pictureUrls_data();
    void pictureUrls();
    void namedPictures_data();
    void namedPictures();
    void localizedPicturesFollowTheLanguage();
    void fontFamiliesComeFromTheNineFiles();
    void materialGlyphs();
};

void TestStyle::fontSizesTruncateAtEachStep_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("large");
    // Each row holds the number in the size's name, the value at factor 1 and the value at a width
    // of 1920, where the factor is 1.4. Fractions are cut, not rounded: 9 gives 12.6 and so 12, 14
    // gives 19.6 and so 19. 45 gives 62 because 45 * 1.4 in double arithmetic falls just below 63.
    const int table[][3] = {{7, 7, 9},    {9, 9, 12},   {10, 10, 14}, {12, 12, 16},
                            {13, 13, 18}, {14, 14, 19}, {16, 16, 22}, {18, 18, 25},
                            {20, 20, 28}, {24, 24, 33}, {28, 28, 39}, {45, 45, 62}};
    for (const auto &row : table) {
        // The name is both the row's label and the key looked up under "size" in the font table,
        // such as "size14".
        const QString name = u"size"_s + QString::number(row[0]);
        QTest::newRow(qPrintable(name)) << name << row[1] << row[2];
    }
}

void TestStyle::fontSizesTruncateAtEachStep()
{
    QFETCH(QString, size);
    QFETCH(int, base);
    QFETCH(int, large);
    LayoutSystem layout;
    Style style(&layout);
    QCOMPARE(member(style.font(), u"size."_s + size).toInt(), base);
    layout.setDisplayWidth(1920);
    QCOMPARE(member(style.font(), u"size."_s + size).toInt(), large);
    // toInt() converts other numeric types as well, so the stored type is checked on its own.
    QCOMPARE(member(style.font(), u"size."_s + size).typeId(), QMetaType::Int);
}

// Block sizes are cut to whole pixels, while icon sizes and spacing keep their fraction: at a
// factor of 1.4 the expanded height of 84 becomes 117 (from 117.6), the icon width 33.6 and the
// spacing 11.2. One Style is read before and after the change, so a value fixed at construction
// would fail.
void TestStyle::blockAndIconSizesFollowTheVerticalFactor()
{
    LayoutSystem layout;
    Style style(&layout);
    QCOMPARE(style.spacing(), 8.0);
    QCOMPARE(style.block()->heightExpanded(), 84);
    layout.setDisplayWidth(1920);
    QCOMPARE(style.block()->width(), 58);
    QCOMPARE(style.block()->height(), 58);
    QCOMPARE(style.block()->heightExpanded(), 117);
    QCOMPARE(style.block()->borderWidth(), 1);
    // The image table repeats the block size under "items", and both places must agree.
    QCOMPARE(member(style.images(), u"items.width"_s).toInt(), 58);
    QCOMPARE(member(style.images(), u"items.height"_s).toInt(), 58);
    QCOMPARE(member(style.icons(), u"size.width"_s).toDouble(), 24 * 1.4);
    QCOMPARE(style.spacing(), 8 * 1.4);
}

// A written size is kept for that property alone. A recalculation that ignored the writes would
// put 58 and 117 back in place of 36 and 72.
void TestStyle::writtenBlockSizeSurvivesAFactorChange()
{
    LayoutSystem layout;
    Style style(&layout);
    style.block()->setWidth(36);
    style.block()->setHeightExpanded(72);
    layout.setDisplayWidth(1920);
    QCOMPARE(style.block()->width(), 36);
    QCOMPARE(style.block()->heightExpanded(), 72);
    QCOMPARE(style.block()->height(), 58); // never written: still follows the factor
}

// The spies are attached before the width changes, so they count the signals of that one change.
// The three tables and the block width must signal once, as a repeated signal makes bindings
// evaluate again for nothing; spacing is allowed more than one.
void TestStyle::factorChangeNotifiesTheTables()
{
    LayoutSystem layout;
    Style style(&layout);
    QSignalSpy font(&style, &Style::fontChanged);
    QSignalSpy icons(&style, &Style::iconsChanged);
    QSignalSpy images(&style, &Style::imagesChanged);
    QSignalSpy spacing(&style, &Style::spacingChanged);
    // The block sizes are an object with signals of their own, so they are watched on
    // style.block() and not on the Style.
    QSignalSpy blockWidth(style.block(), &BlockSizes::widthChanged);
    layout.setDisplayWidth(1920);
    QCOMPARE(font.count(), 1);
    QCOMPARE(icons.count(), 1);
    QCOMPARE(images.count(), 1);
    QVERIFY(spacing.count() >= 1);
    QCOMPARE(blockWidth.count(), 1);
}

// Colours are compared as the strings the table holds, so a change of letter case counts as a
// difference. Eight-digit values are read by Qt with the alpha first: #00FFC700 is fully
// transparent.
void TestStyle::castleColoursAndThemes()
{
    Style style;
    QCOMPARE(style.accGraphicTheme(), u"castle"_s);
    QCOMPARE(style.colors().value(u"color13"_s).toString(), u"#506388"_s);
    QCOMPARE(style.colors().value(u"color19"_s).toString(), u"#00FFC700"_s);
    QCOMPARE(style.colors().value(u"color14"_s).toString(), u"#000000"_s);
    QCOMPARE(style.colors().size(), 24);
    QCOMPARE(member(style.theme(), u"name"_s).toString(), u"castle"_s);
    const QVariantMap forest = member(style.graphicsThemes(), u"forest.colors"_s).toMap();
    QCOMPARE(forest.value(u"color14"_s).toString(), u"#02341E"_s);
    QCOMPARE(forest.value(u"color19"_s).toString(), u"#4944F0AA"_s);
    // The themes differ only in color14 and color19.
    QVariantMap a = style.colors(), b = forest;
    // Both maps are copies, so removing the keys leaves the Style as it was. Of the 24 colours 22
    // remain, and these must match in key and in value.
    for (const QString &k : {u"color14"_s, u"color19"_s}) {
        a.remove(k);
        b.remove(k);
    }
    QCOMPARE(a, b);
    QCOMPARE(member(style.animations(), u"speed.fast"_s).toInt(), 300);
    QCOMPARE(member(style.shadow(), u"shadow_normal.samples"_s).toInt(), 10);
    // The inner map is asked for the key itself, because a missing value read with toInt() would
    // look like a stored 0.
    QVERIFY(!member(style.shadow(), u"shadow_loop"_s).toMap().contains(u"samples"_s));
}

// The path is the dotted key for member() and the url the whole address expected there. Key and
// file name need not match: "button.close" leads to button_close_white.svg. The QR code sits in
// the image table although its file lies outside the theme's folder.
void TestStyle::pictureUrls_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");
    const QString icons = u"qrc:/plunioapp/qml/app/Layout/Components/Style/images/icons/"_s;
    const QString castle = u"qrc:/plunioapp/media/castle/"_s;
    QTest::newRow("close button") << u"icons"_s << u"button.close"_s << icons + u"button_close_white.svg"_s;
    QTest::newRow("ruler button") << u"icons"_s << u"button.ruller"_s << icons + u"button_ruller_white.svg"_s;
    QTest::newRow("press action") << u"icons"_s << u"actions.press"_s << icons + u"action_press_black.svg"_s;
    QTest::newRow("send items action") << u"icons"_s << u"actions.send_stuff"_s << icons + u"action_send_stuff_black.svg"_s;
    QTest::newRow("direction under") << u"icons"_s << u"directions.under"_s << icons + u"direction_under_white.svg"_s;
    QTest::newRow("small play arrow") << u"icons"_s << u"play_arrow_mini"_s << icons + u"play_icon_toolbar.svg"_s;
    QTest::newRow("gameplay background") << u"images"_s << u"background.gameplay"_s << castle + u"background/background_gameplay_fullhd.png"_s;
    QTest::newRow("plant") << u"images"_s << u"items.plant"_s << castle + u"modificators/collect/action-collect-object-primary.png"_s;
    QTest::newRow("figurine skips 17") << u"images"_s << u"items.figurine"_s << castle + u"modificators/collect/action-collect-object-18.png"_s;
    QTest::newRow("envelope 8") << u"images"_s << u"objects.envelope_8"_s << castle + u"modificators/envelope_8.svg"_s;
    QTest::newRow("gate trap") << u"images"_s << u"objects.gate"_s << castle + u"modificators/traps/action-use-object-18a.png"_s;
    QTest::newRow("help centre 28") << u"images"_s << u"help_center.help_center_28"_s << castle + u"help_center/help_center_28.png"_s;
    QTest::newRow("qr code") << u"images"_s << u"qrcode.scan_qrcode"_s
                             << u"qrc:/plunioapp/qml/app/Layout/Components/Style/images/qrcode/scan_qrcode.png"_s;
}

void TestStyle::pictureUrls()
{
    QFETCH(QString, table);
    QFETCH(QString, path);
    QFETCH(QString, url);
    Style style;
    // Any table name other than "icons" reads the images.
    const QVariantMap map = table == u"icons"_s ? style.icons() : style.images();
    QCOMPARE(member(map, path).toString(), url);
}

// The folder matters to the theme rows alone, as the hero and enemy calls take just a name. An
// empty url means that the name must be refused with an empty address.
void TestStyle::namedPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    const QString castle = u"qrc:/plunioapp/media/castle/"_s;
    const QString heroes = u"qrc:/plunioapp/qml/app/Characters/_media/castle/"_s;
    QTest::newRow("a field picture keeps its extension") << u"theme"_s << u"fields"_s << u"wall.png"_s << castle + u"fields/wall.png"_s;
    // A name may lead into subfolders. The extension is looked for in its last part, which the row
    // after this one pins down with a dot in a folder name.
    QTest::newRow("a name without extension is a PNG file") << u"theme"_s << u"modificators"_s << u"traps/gate"_s
                                                            << castle + u"modificators/traps/gate.png"_s;
    QTest::newRow("a dot in a folder name is no extension") << u"theme"_s << u"animations"_s << u"b1.old/step-1"_s
                                                            << castle + u"animations/b1.old/step-1.png"_s;
    QTest::newRow("a hero picture") << u"hero"_s << QString() << u"plunio-front.png"_s << heroes + u"plunio-front.png"_s;
    QTest::newRow("an enemy picture") << u"enemy"_s << QString() << u"bat.png"_s
                                      << u"qrc:/plunioapp/qml/app/Characters/_media/opponents/bat.png"_s;
    QTest::newRow("no name, no picture") << u"theme"_s << u"fields"_s << QString() << QString();
    // The last three rows try a parent step, a scheme and a leading slash, one with each of the
    // three calls.
    QTest::newRow("a level file cannot climb out of the folder") << u"theme"_s << u"fields"_s << u"../../x.png"_s << QString();
    QTest::newRow("nor name another place") << u"hero"_s << QString() << u"file:/etc/passwd"_s << QString();
    QTest::newRow("nor name an absolute path") << u"enemy"_s << QString() << u"/etc/passwd"_s << QString();
}

void TestStyle::namedPictures()
{
    QFETCH(QString, kind);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, url);
    Style style;
    const QUrl got = kind == u"theme"_s  ? style.themePicture(folder, name)
                     : kind == u"hero"_s ? style.characterPicture(name)
                                         : style.opponentPicture(name);
    QCOMPARE(got.toString(), url);
}

void TestStyle::localizedPicturesFollowTheLanguage()
{
    Style style;
    const QString base = u"qrc:/plunioapp/media/castle/"_s;
    // Before a language is set the name holds "__." and names no file.
    QCOMPARE(member(style.images(), u"popups.first_steps_1"_s).toString(), base + u"popups/first_steps_1__.png"_s);
    QSignalSpy changed(&style, &Style::imagesChanged);
    style.setCurrentLanguage(u"en"_s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(member(style.images(), u"popups.first_steps_1"_s).toString(), base + u"popups/first_steps_1__en.png"_s);
    QCOMPARE(member(style.images(), u"instructions.function_instruction"_s).toString(),
             base + u"instructions/function_instruction_image__en.png"_s);
    style.setCurrentLanguage(u"pl"_s);
    QCOMPARE(member(style.images(), u"instructions.base_instruction"_s).toString(),
             base + u"instructions/basic_instruction_image__pl.png"_s);
    // Only the first marker is replaced.
    QCOMPARE(Style::translatedPath(u"a__pl.b__pl.png"_s, u"en"_s), u"a__en.b__pl.png"_s);
    // A path without a marker comes back unchanged, so pictures without language versions can pass
    // through the same call.
    QCOMPARE(Style::translatedPath(u"plain.png"_s, u"en"_s), u"plain.png"_s);
}

// Without a loader the family name stays empty. With one, the nine requests are made while the
// Style is built: they are counted before a family is read.
void TestStyle::fontFamiliesComeFromTheNineFiles()
{
    Style withoutFonts;
    QVERIFY(withoutFonts.regularFont().isEmpty());

    // Declared before the Style that gets its address, so it is destroyed after it.
    NamingFontLoader loader;
    Style style(nullptr, &loader);
    QCOMPARE(loader.asked.size(), 9);
    QCOMPARE(style.regularFont(), u"Sarabun-Regular"_s);
    QCOMPARE(style.italicMediumFont(), u"Sarabun-MediumItalic"_s);
    QCOMPARE(style.materialFontRegular(), u"MaterialIcons-Regular"_s);
    QCOMPARE(style.luckiestGuyRegular(), u"LuckiestGuy-Regular"_s);
    QVERIFY(loader.asked.contains(u":/fonts/Sarabun/Sarabun-SemiBold.ttf"_s));
}

// Glyphs are single characters, compared by code point. Two names may share one, as "bin" and
// "delete_icon" do, so 26 counts names and not different glyphs.
void TestStyle::materialGlyphs()
{
    Style style;
    const QVariantMap material = style.icons().value(u"material"_s).toMap();
    QCOMPARE(material.size(), 26);
    QCOMPARE(material.value(u"bin"_s).toString(), QString(QChar(0xE872)));
    QCOMPARE(material.value(u"delete_icon"_s).toString(), QString(QChar(0xE872)));
    QCOMPARE(material.value(u"play"_s).toString(), QString(QChar(0xE037)));
}

// The main function made here starts a QCoreApplication, not a GUI one, so nothing in these tests
// may need a window, a pixmap or the font database.
QTEST_GUILESS_MAIN(TestStyle)
#include "test_style.moc"
