/*
 * The font list of the style is checked from two sides: QRawFont opens a file directly to ask
 * about its glyphs, while AppFontLoader makes it known to Qt so that a family name can be resolved
 * to it. Files are picked by their place in Style::fontFiles(), so a change in the order of that
 * list has to be followed in the index column and in the fixed places 1 and 7.
 */
#include "uikit/appfontloader.h"
#include "uikit/style.h"

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QRawFont>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

// The fonts compiled into the game load, under the families the style table hands out, and
// cover every glyph the style names.
class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    void eachFamilyLoads_data();
    void eachFamilyLoads();
    void iconFontHasEveryNamedGlyph();
    void textFontCoversPolish();
};

void TestFonts::eachFamilyLoads_data()
{
    // family: what the style hands out; weight/italic: what a text sets besides the family;
    // face: the cut that is drawn then.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("face");
    QTest::newRow("regular") << 0 << u"Sarabun"_s << int(QFont::Normal) << false << u"Regular"_s;
    QTest::newRow("medium") << 1 << u"Sarabun Medium"_s << int(QFont::Normal) << false << u"Medium"_s;
    QTest::newRow("semi-bold") << 2 << u"Sarabun SemiBold"_s << int(QFont::Normal) << false << u"SemiBold"_s;
    QTest::newRow("extra-bold") << 3 << u"Sarabun ExtraBold"_s << int(QFont::Normal) << false << u"ExtraBold"_s;
    // This cut shares its family name with the regular one, so only the weight selects it; the
    // semi-bold above has a family of its own and is drawn at normal weight.
    QTest::newRow("bold") << 4 << u"Sarabun"_s << int(QFont::Bold) << false << u"Bold"_s;
    QTest::newRow("italic") << 5 << u"Sarabun"_s << int(QFont::Normal) << true << u"Italic"_s;
    QTest::newRow("medium italic") << 6 << u"Sarabun Medium"_s << int(QFont::Normal) << true << u"Medium Italic"_s;
    QTest::newRow("material icons") << 7 << u"Material Icons"_s << int(QFont::Normal) << false << u"Regular"_s;
    QTest::newRow("luckiest guy") << 8 << u"Luckiest Guy"_s << int(QFont::Normal) << false << u"Regular"_s;
}

void TestFonts::eachFamilyLoads()
{
    QFETCH(int, index);
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(QString, face);

    const QString file = Style::fontFiles().at(index);
    // Opened on its own first, so that a file that cannot be read fails here with its path and not
    // later as a wrong family.
    QVERIFY2(QRawFont(file, 20).isValid(), qPrintable(file));

    AppFontLoader loader;
    QCOMPARE(loader.loadFont(file), family);
    QVERIFY(QFontDatabase::families().contains(family));
    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    // QFont only repeats what was asked for; QFontInfo tells which font was matched, so a silent
    // substitution shows up here.
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.styleName(), face);
}

void TestFonts::iconFontHasEveryNamedGlyph()
{
    AppFontLoader loader;
    Style style(nullptr, &loader);
    QVERIFY(!style.materialFontRegular().isEmpty());
    const QRawFont raw(Style::fontFiles().at(7), 24);
    const QVariantMap material = style.icons().value(u"material"_s).toMap();
    for (auto it = material.cbegin(); it != material.cend(); ++it) {
        // Only the first UTF-16 unit is looked up, so an icon's value must not be empty and its
        // code must fit in one unit.
        const QChar glyph = it.value().toString().at(0);
        QVERIFY2(raw.supportsCharacter(glyph), qPrintable(it.key()));
    }
}

void TestFonts::textFontCoversPolish()
{
    const QRawFont raw(Style::fontFiles().at(1), 16);
    for (const QChar c : u"ĄąĆćĘęŁłŃńÓóŚśŹźŻż"_s)
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
}

// Fonts need a GUI application object, which this main creates.
QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
