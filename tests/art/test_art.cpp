// The game's pictures as the board, the heroes and the UI kit find them in the resources.
#include "testsupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Picture
{
    QString path; // relative to qrc:/plunioapp/
    QSize size;
};

// Returns the "pictures" array of a manifest file in file order. The error text is set only when
// the file cannot be opened; broken JSON or a missing array gives an empty list and leaves it
// alone, so callers test the list and not the error.
QList<Picture> readManifest(const QString &file, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = u"cannot read %1"_s.arg(file);
        return {};
    }
    const QJsonArray arr = QJsonDocument::fromJson(f.readAll()).object().value(u"pictures"_s).toArray();
    QList<Picture> out;
    for (const QJsonValue &v : arr) {
        const QJsonObject o = v.toObject();
        out.append({ o.value(u"path"_s).toString(), QSize(o.value(u"width"_s).toInt(), o.value(u"height"_s).toInt()) });
    }
    return out;
}

QString res(const QString &path) { return u":/plunioapp/"_s + path; }

// Reads a picture from the compiled-in resources. An SVG is drawn at its own default size; other
// formats are decoded by QImage. A path that does not exist comes back as a null image, which
// callers check with isNull().
QImage load(const QString &path)
{
    if (path.endsWith(u".svg"_s)) {
        QSvgRenderer r(res(path));
        QImage img(r.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, so it must be cleared before the drawing is
        // laid over it.
        img.fill(Qt::transparent);
        QPainter p(&img);
        r.render(&p);
        return img;
    }
    return QImage(res(path));
}

// Share of pixels that are at least half opaque.
double coverage(const QImage &img)
{
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += qAlpha(a.pixel(x, y)) >= 128;
    return double(n) / (a.width() * a.height());
}

// Mean colour of the opaque pixels, in 0..255 per channel.
QColor meanColour(const QImage &img)
{
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            // Soft edges and shadows are left out, as their colour would pull the mean away from
            // that of the body.
            if (qAlpha(p) < 200)
                continue;
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    // With no pixel opaque enough there is nothing to divide by, and an invalid colour is
    // returned.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

} // namespace

// Checks the compiled-in pictures against the manifest, the naming rules and simple measures of
// legibility. initTestCase() fills the shared picture list first, and Qt Test skips the other
// tests if it fails. A slot ending in _data supplies the rows for the test of the same name. The
// last two tests also save images to look at; what they check is that the pictures load and the
// files can be written.
class TestArt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void committedManifestMatchesTheBuild();
    void everyPictureIsCompiledInAtItsSize();
    void localisedPicturesComeInBothLanguages();
    void waterTilesFollowTheNeighbourRule();
    void styleTableNamesExist();
    void iconsAreOneColourSoControlsCanTintThem_data();
    void iconsAreOneColourSoControlsCanTintThem();
    void picturesReadAtTheSmallestCell_data();
    void picturesReadAtTheSmallestCell();
    void heroesStandOutFromEveryFloor();
    void contactSheets();
    void sampleBoard();

private:
    // Filled once from the committed manifest; the tests after that only read it.
    QList<Picture> m_pictures;
};

void TestArt::initTestCase()
{
    QString error;
    m_pictures = readManifest(QStringLiteral(PLUNIO_SOURCE_DIR "/art/manifest.json"), &error);
    QVERIFY2(!m_pictures.isEmpty(), qPrintable(error));
}

void TestArt::committedManifestMatchesTheBuild()
{
    // Peers check their picture names against the committed manifest: it must list what the
    // build makes (regenerate with art/gen/plunioart.py --manifest art/manifest.json).
    QString error;
    const QList<Picture> built = readManifest(QStringLiteral(PLUNIO_ART_BUILD_MANIFEST), &error);
    QVERIFY2(!built.isEmpty(), qPrintable(error));
    QStringList a, b;
    for (const Picture &p : std::as_const(m_pictures))
        a << u"%1 %2x%3"_s.arg(p.path).arg(p.size.width()).arg(p.size.height());
    for (const Picture &p : built)
        b << u"%1 %2x%3"_s.arg(p.path).arg(p.size.width()).arg(p.size.height());
    // The lists are compared in order, as strings such as "a.png 128x128", so a reordered manifest
    // fails just as a changed size does.
    QCOMPARE(a, b);
}

void TestArt::everyPictureIsCompiledInAtItsSize()
{
    // Bad paths are gathered before the check, so one run names all of them.
    QStringList wrong;
    for (const Picture &p : std::as_const(m_pictures)) {
        if (p.path.endsWith(u".svg"_s)) {
            QSvgRenderer r(res(p.path));
            if (!r.isValid() || r.defaultSize() != p.size)
                wrong << p.path;
        } else {
            const QImage img(res(p.path));
            if (img.isNull() || img.size() != p.size)
                wrong << p.path;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(u"missing or of the wrong size: "_s + wrong.join(u", "_s)));
}

void TestArt::localisedPicturesComeInBothLanguages()
{
    // The style swaps "__pl." for the current language, so each Polish picture needs its twin.
    QSet<QString> names;
    for (const Picture &p : std::as_const(m_pictures))
        names.insert(p.path);
    int pairs = 0;
    // A Polish name must have an English twin with different pixels, and an English name must have
    // a Polish one. Pairs are counted on the Polish side only, so that a pair is not counted
    // twice.
    for (const QString &n : std::as_const(names)) {
        if (n.contains(u"__pl."_s)) {
            const QString en = QString(n).replace(u"__pl."_s, u"__en."_s);
            QVERIFY2(names.contains(en), qPrintable(n));
            // the two languages' pictures really differ
            QVERIFY2(load(n) != load(en), qPrintable(n + u" is the same in both languages"_s));
            ++pairs;
        } else if (n.contains(u"__en."_s)) {
            QVERIFY2(names.contains(QString(n).replace(u"__en."_s, u"__pl."_s)), qPrintable(n));
        }
    }
    // Adding or dropping a localised picture means changing this number too.
    QCOMPARE(pairs, 5);
}

void TestArt::waterTilesFollowTheNeighbourRule()
{
    // The eight digits in the file name stand for the eight neighbours of the tile: 1 is dry, 0 is
    // water.
    static const QRegularExpression re(u"^media/castle/fields/water([01]{8})\\.png$"_s);
    QSet<QString> codes;
    for (const Picture &p : std::as_const(m_pictures)) {
        const auto m = re.match(p.path);
        if (m.hasMatch())
            codes.insert(m.captured(1));
    }
    // The corner rule below cuts the 256 codes to 47. A corner is free to be wet or dry only
    // between two wet edges: four wet edges leave 16 codes, three leave 4 x 4 = 16, two adjacent
    // ones 4 x 2 = 8, two opposite ones 2, a single one 4, and none 1.
    QCOMPARE(codes.size(), 47);
    QVERIFY(codes.contains(u"11111111"_s));
    QVERIFY(codes.contains(u"00000000"_s));
    // NW N NE W E SW S SE: a corner is water (0) only when both its edges are water as well
    for (const QString &c : std::as_const(codes)) {
        // Indexes follow the order above, so 1, 3, 4 and 6 are the edges N, W, E and S. The code
        // 01000000 would fail: N is dry, yet NW beside it claims to be water.
        auto d = [&c](int i) { return c.at(i) == u'1'; };
        QVERIFY2(d(0) || (!d(1) && !d(3)), qPrintable(c));
        QVERIFY2(d(2) || (!d(1) && !d(4)), qPrintable(c));
        QVERIFY2(d(5) || (!d(6) && !d(3)), qPrintable(c));
        QVERIFY2(d(7) || (!d(6) && !d(4)), qPrintable(c));
    }
}

void TestArt::styleTableNamesExist()
{
    QFile list(QStringLiteral(PLUNIO_SOURCE_DIR "/src/uikit/style-pictures.txt"));
    QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
    // One qrc path a line, optionally followed by the size the screens lay it out at (WxH).
    QStringList missing;
    int checked = 0;
    const QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(QRegularExpression(u"\\s+"_s));
        QString path = parts.first();
        // load() puts the resource prefix back on, so "qrc:/plunioapp/", ":/plunioapp/" and a bare
        // "plunioapp/" are all cut off here.
        path.remove(QRegularExpression(u"^(qrc:)?:?/?plunioapp/"_s));
        // The placeholder is tried with the castle theme only.
        path.replace(u"<theme>"_s, u"castle"_s);
        ++checked;
        const QImage img = load(path);
        if (img.isNull()) {
            missing << path;
            continue;
        }
        if (parts.size() > 1) {
            const QStringList wh = parts.at(1).split(u'x');
            // value() yields an empty string for a missing part, which converts to 0. A size
            // written as just "96" becomes 96x0 and is reported as a mismatch instead of reading
            // past the list.
            const QSize want(wh.value(0).toInt(), wh.value(1).toInt());
            if (img.size() != want)
                missing << u"%1 (is %2x%3, wanted %4)"_s.arg(path).arg(img.width()).arg(img.height()).arg(parts.at(1));
        }
    }
    // Without this, a list holding nothing but comments would pass.
    QVERIFY(checked > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(u"named by the style table but not made as listed: "_s + missing.join(u", "_s)));
}

void TestArt::iconsAreOneColourSoControlsCanTintThem_data()
{
    QTest::addColumn<QString>("path");
    for (const Picture &p : std::as_const(m_pictures))
        if (p.path.startsWith(u"qml/app/Layout/Components/Style/images/icons/"_s))
            QTest::newRow(qPrintable(p.path.section(u'/', -1))) << p.path;
}

void TestArt::iconsAreOneColourSoControlsCanTintThem()
{
    QFETCH(QString, path);
    QSvgRenderer r(res(path));
    QVERIFY(r.isValid());
    // Icons are drawn at one fixed size whatever their default size, so that the ink limit below
    // means the same for each.
    QImage img(96, 96, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&img);
        r.render(&p);
    }
    // The file name decides the expected colour: "_black" means black, anything else means white.
    const bool black = path.contains(u"_black"_s);
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            // Pixels on smoothed edges are neither judged nor counted as ink.
            if (qAlpha(px) < 250)
                continue;
            ++ink;
            const int v = (qRed(px) + qGreen(px) + qBlue(px)) / 3;
            // The mean of the three channels is compared, with a little room for rounding. A pixel
            // of 255, 255, 200 averages 236 and so fails as white.
            QVERIFY2(black ? v < 16 : v > 239, qPrintable(u"%1 has a pixel of another colour"_s.arg(path)));
        }
    // 96 * 96 / 30 is 307 in whole numbers, so an icon needs more than about 3% of solid pixels.
    QVERIFY2(ink > 96 * 96 / 30, qPrintable(u"%1 is nearly empty"_s.arg(path)));
}

void TestArt::picturesReadAtTheSmallestCell_data()
{
    QTest::addColumn<QString>("path");
    // The size picks out the single-cell pictures; animation frames are left out. Rows carry the
    // whole path because file names alone may repeat between folders.
    for (const Picture &p : std::as_const(m_pictures))
        if (p.size == QSize(128, 128) && !p.path.contains(u"/animations/"_s))
            QTest::newRow(qPrintable(p.path)) << p.path;
}

void TestArt::picturesReadAtTheSmallestCell()
{
    // An 18-column board in the 1024 layout gives cells of about 28 px; every field, overlay and
    // sprite must still show a clear shape there, and overlays must leave the floor visible.
    QFETCH(QString, path);
    // Smooth scaling averages neighbouring pixels, so a thin line fades below half opacity here
    // and no longer counts as covered.
    const QImage small = load(path).scaled(28, 28, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double c = coverage(small);
    // A 28 px cell has 784 pixels, so at least 63 of them must be covered.
    QVERIFY2(c >= 0.08, qPrintable(u"%1 covers only %2 of the cell at 28 px"_s.arg(path).arg(c)));
    // in the fields folder only the finish mark, its frames, the question mark and the drowning
    // frames are overlays; everything else is a cell background
    static const QRegularExpression overlays(u"/(meta-field(-1[ab])?|condition-field-1|water_anim_.*)\\.png$"_s);
    const bool fullCell = path.contains(u"/fields/"_s) && !overlays.match(path).hasMatch();
    if (fullCell)
        QVERIFY2(c > 0.97, qPrintable(u"%1 is a floor and must fill its cell"_s.arg(path)));
}

// Compares the mean colour of each of three heroes with that of each of seven floors, 21 pairs in
// all. Only average colours are measured, not outlines or patterns.
void TestArt::heroesStandOutFromEveryFloor()
{
    const QStringList floors = { u"image-1a.png"_s, u"image-1b.png"_s, u"image-1c.png"_s, u"image-1d.png"_s,
                                 u"start.png"_s, u"if-field-empty.png"_s, u"field-crack-a.png"_s };
    const QStringList heroes = { u"main/hero-primary-front.png"_s, u"b1/hero-secondary-front.png"_s,
                                 u"b2/hero-third-front.png"_s };
    QSet<QRgb> heroColours;
    for (const QString &h : heroes) {
        const QImage hero = load(u"qml/app/Characters/_media/castle/"_s + h);
        const QColor hc = meanColour(hero);
        heroColours.insert(hc.rgb());
        for (const QString &f : floors) {
            const QColor fc = meanColour(load(u"media/castle/fields/"_s + f));
            // Straight-line distance in RGB. A difference of 35 in each channel gives about 60.6
            // and passes; 34 gives about 58.9 and fails.
            const double dist = std::hypot(hc.red() - fc.red(), hc.green() - fc.green(), hc.blue() - fc.blue());
            QVERIFY2(dist > 60, qPrintable(u"%1 blends into %2 (%3)"_s.arg(h, f).arg(dist)));
        }
    }
    // Equal mean colours would fall together in the set, so a size of 3 means that the heroes also
    // differ from one another.
    QCOMPARE(heroColours.size(), 3);
}

void TestArt::contactSheets()
{
    const int cell = 96, pad = 6, cols = 20;
    QList<Picture> shown;
    for (const Picture &p : std::as_const(m_pictures))
        shown.append(p);
    // Rounds up, so a partly filled last row gets its space: 41 pictures in 20 columns need (41 +
    // 19) / 20 = 3 rows.
    const int rows = int((shown.size() + cols - 1) / cols);
    // The same sheet is drawn on a light and a dark ground, since a pale or dark shape can vanish
    // on one of them.
    for (const auto &[name, ground] : { std::pair { u"light"_s, QColor(0xF2, 0xEE, 0xE6) },
                                        std::pair { u"dark"_s, QColor(0x2F, 0x3D, 0x5A) } }) {
        QImage sheet(cols * (cell + pad) + pad, rows * (cell + pad) + pad, QImage::Format_ARGB32);
        sheet.fill(ground);
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < shown.size(); ++i) {
            const QImage img = load(shown.at(i).path);
            QVERIFY2(!img.isNull(), qPrintable(shown.at(i).path));
            // The picture keeps its proportions and is centred in its cell. One of 128x64 becomes
            // 96x48 and is moved down by (96 - 48) / 2 = 24 px.
            const QSize s = img.size().scaled(cell, cell, Qt::KeepAspectRatio);
            const QPoint at(pad + (i % cols) * (cell + pad) + (cell - s.width()) / 2,
                            pad + (i / cols) * (cell + pad) + (cell - s.height()) / 2);
            p.drawImage(QRect(at, s), img);
        }
        p.end();
        QVERIFY(sheet.save(plunio::test::screenshotDir() + u"/art-contact-"_s + name + u".png"_s));
    }
}

void TestArt::sampleBoard()
{
    // A small level as the board draws it: background, then overlay, then the heroes.
    const QStringList rows = {
        u"S.c.~~.F"_s,
        u"..R.~~.."_s,
        u"1.B.W=.d"_s,
        u"2.t.L.?."_s,
    };
    // Layers are listed from the bottom up. A character missing here would draw nothing and leave
    // the plain ground showing.
    const QHash<QChar, QStringList> legend = {
        { u'.', { u"fields/image-1a.png"_s } },
        { u'S', { u"fields/start.png"_s } },
        { u'1', { u"fields/start.png"_s } },
        { u'2', { u"fields/start.png"_s } },
        { u'F', { u"fields/meta1.png"_s, u"fields/meta-field.png"_s } },
        { u'c', { u"fields/image-1b.png"_s, u"modificators/collect/action-collect-object-primary.png"_s,
                  u"modificators/counter-field.png"_s } },
        { u'~', { u"fields/water11111111.png"_s } },
        { u'R', { u"fields/image-1c.png"_s, u"modificators/traps/action-use-object-4a.png"_s } },
        { u'B', { u"fields/image-1d.png"_s, u"modificators/action-push-object-1.png"_s } },
        { u'W', { u"fields/water11111111.png"_s, u"modificators/bridge/action-use-object-5c.png"_s } },
        { u'=', { u"fields/field-crack-a.png"_s } },
        { u'd', { u"fields/image-1a.png"_s, u"modificators/image-4a.png"_s } },
        { u't', { u"fields/image-1b.png"_s, u"modificators/image-3b.png"_s } },
        { u'L', { u"fields/image-1a.png"_s, u"modificators/traps/action-use-object-1.png"_s } },
        { u'?', { u"fields/if-field-empty.png"_s, u"fields/condition-field-1.png"_s } },
    };
    const int cell = 112;
    QImage board(8 * cell, 4 * cell, QImage::Format_ARGB32);
    board.fill(QColor(0x02, 0x85, 0x43));
    QPainter p(&board);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // water tiles chosen from their neighbours, as the editor lays them
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c) {
            QStringList layers = legend.value(rows.at(r).at(c));
            if (rows.at(r).at(c) == u'~') {
                // Cells outside the board count as dry, and so does anything other than '~',
                // including the bridge cell 'W' although it is drawn on water.
                auto dry = [&](int rr, int cc) {
                    return rr < 0 || cc < 0 || rr >= rows.size() || cc >= rows.at(rr).size() || rows.at(rr).at(cc) != u'~';
                };
                QString code;
                // The offsets run NW, N, NE, W, E, SW, S, SE, the order used in the file names.
                // The top left water cell, row 0 and column 4, has water only to the E, S and SE,
                // so it gets 11110100.
                for (auto [dr, dc] : { std::pair { -1, -1 }, { -1, 0 }, { -1, 1 }, { 0, -1 }, { 0, 1 }, { 1, -1 }, { 1, 0 }, { 1, 1 } })
                    code += dry(r + dr, c + dc) ? u'1' : u'0';
                // corners beside a dry edge count as dry
                auto set = [&](int i) { code[i] = u'1'; };
                // Brings the code into the set of tiles that exist: 01000000, dry to the N only,
                // becomes 11100000. Without this step the name could point to no picture and the
                // load check below would fail.
                if (code[1] == u'1' || code[3] == u'1') set(0);
                if (code[1] == u'1' || code[4] == u'1') set(2);
                if (code[6] == u'1' || code[3] == u'1') set(5);
                if (code[6] == u'1' || code[4] == u'1') set(7);
                layers = { u"fields/water"_s + code + u".png"_s };
            }
            for (const QString &l : std::as_const(layers)) {
                const QImage img = load(u"media/castle/"_s + l);
                QVERIFY2(!img.isNull(), qPrintable(l));
                p.drawImage(QRect(c * cell, r * cell, cell, cell), img);
            }
        }
    p.setPen(QColor(0xC6, 0xB1, 0x98));
    QFont f = p.font();
    f.setPixelSize(cell / 3);
    f.setBold(true);
    p.setFont(f);
    // The count sits in the lower right corner of the 'c' cell in column 2 of the top row, over
    // its counter picture. The box is 9 px narrower and 4 px taller than the cell, which sets the
    // digit in from the right edge.
    p.drawText(QRect(2 * cell, 0, cell - cell / 12, cell + cell / 24), Qt::AlignRight | Qt::AlignBottom, u"3"_s);
    // Positions are column, then row. Heroes are drawn after the whole board, because they reach
    // into the cells to the left and above and would otherwise be covered by later tiles.
    const QList<std::pair<QString, QPoint>> heroes = {
        { u"main/hero-primary-right.png"_s, { 0, 0 } },
        { u"b1/hero-secondary-front.png"_s, { 0, 2 } },
        { u"b2/hero-third-left.png"_s, { 0, 3 } },
        { u"main/hero-primary-back.png"_s, { 6, 1 } },
    };
    for (const auto &[name, cellPos] : heroes) {
        const QImage img = load(u"qml/app/Characters/_media/castle/"_s + name);
        QVERIFY2(!img.isNull(), qPrintable(name));
        // placed like the board panel: 0.05 cell left of and 0.1 cell above the cell's corner
        p.drawImage(QRectF(cellPos.x() * cell - 0.05 * cell, cellPos.y() * cell - 0.1 * cell, cell, cell), img);
    }
    p.end();
    QVERIFY(board.save(plunio::test::screenshotDir() + u"/art-sample-board.png"_s));
}

QTEST_MAIN(TestArt)
#include "test_art.moc"
