// Contact sheets of the shipped levels: every board of a chapter drawn small by the real board
// view, with its number and name, one picture per chapter (levels-chapter-NN.png) and one per
// two-player package (levels-two-player-<mission>-<competition|coop>.png), so the whole
// curriculum and every mission can be looked over at a glance.
#include "board/boardmodel.h"
#include "board/boardscene.h"
#include "board/serializator.h"
#include "engine/scheduler.h"
#include "testsupport.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The trailing slash matters, since edition folders and file names are appended to this path
// directly.
const QString Editions = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/");
// Built from Editions, so it has to stay below it: constants of one source file are initialised
// from top to bottom.
const QString Levels = Editions + u"5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;
const QString TwoPlayerIndex = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/two-player.json");
const QString Texts = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/level-texts/");
// A tile has the size of the window opened in initTestCase(), so a board is drawn at its own
// scale; change the two together.
constexpr int TileWidth = 320;
constexpr int TileHeight = 160;
constexpr int Caption = 22;
constexpr int Columns = 4;

// A file that can't be opened or parsed gives an empty object, so trouble shows up later, as a
// wrong count or an empty name in the calling test.
QJsonObject readJson(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// One tile of a sheet: the level file and its caption.
struct Tile
{
    QString file;
    QString caption;
};

} // namespace

// Both sheet tests share the one window, board and scene that initTestCase() sets up. Each test
// turns its JSON index into a list of tiles, and writeSheet() loads those levels one after another
// into the same board, grabs the window and pastes the picture into the sheet.
class TestLevelSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyChapterHasItsSheet();
    void everyTwoPlayerPackageHasItsSheet();
    void cleanupTestCase();

private:
    // Draws the tiles' boards into <screenshotDir>/<name>.png.
    void writeSheet(const QList<Tile> &tiles, const QString &name);

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<ManualScheduler> m_clock;
    std::unique_ptr<BoardModel> m_board;
    std::unique_ptr<BoardScene> m_scene;
    std::unique_ptr<Serializator> m_serializator;
    std::unique_ptr<QQuickWindow> m_window;
    // Owned by the window, so it is not to be used once m_window is reset.
    QQuickItem *m_render = nullptr;
};

void TestLevelSheets::initTestCase()
{
    m_engine = std::make_unique<QQmlEngine>();
    QQmlEngine &engine = *m_engine;
    test::prepareEngine(engine);
    m_clock = std::make_unique<ManualScheduler>();
    m_board = std::make_unique<BoardModel>();
    m_scene = std::make_unique<BoardScene>(m_board.get(), m_clock.get());
    m_serializator = std::make_unique<Serializator>();
    // The board is the one part of a level registered here, as the sheets draw nothing else of it.
    m_serializator->registerOwner(u"board"_s, m_board.get());
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Plunio.Board\nWindow { width: 320; height: 160; color: '#2b2b3a';"
                      " BoardRender { objectName: 'render'; anchors.fill: parent } }", QUrl(u"qrc:/levelsheets.qml"_s));
    // The cast gives null when the QML does not compile or its root is no window; the check below
    // then prints the component's errors.
    m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    m_render = m_window->findChild<QQuickItem *>(u"render"_s);
    m_render->setProperty("scene", QVariant::fromValue<QObject *>(m_scene.get()));
    m_render->setProperty("model", QVariant::fromValue<QObject *>(m_board.get()));
    // grabWindow() needs a window that is really on show, so the setup fails here if it is not
    // exposed in time.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestLevelSheets::cleanupTestCase()
{
    // The window goes first because its render item points at the scene and the board, then the
    // scene, which was built on the board and the clock. The engine has to outlive the QML objects
    // it created, so it follows the window.
    m_window.reset();
    m_scene.reset();
    m_engine.reset();
}

void TestLevelSheets::writeSheet(const QList<Tile> &tiles, const QString &name)
{
    // Rounds up, so a part-filled last row still gets its space: 10 tiles give (10 + 3) / 4 = 3
    // rows.
    const int rows = int((tiles.size() + Columns - 1) / Columns);
    QImage sheet(Columns * TileWidth, rows * (TileHeight + Caption), QImage::Format_RGB32);
    sheet.fill(QColor(u"#1c1c26"_s));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    for (int k = 0; k < tiles.size(); ++k) {
        // A failed check returns from this helper alone, which is why both callers ask
        // currentTestFailed() after each sheet.
        QVERIFY2(m_serializator->loadBoard(tiles.at(k).file), qPrintable(m_serializator->errorString()));
        QCoreApplication::processEvents();
        // Until the render item has worked out a cell size there is nothing worth grabbing.
        QTRY_VERIFY(m_render->property("cellSize").toReal() > 0);
        const QImage tile = m_window->grabWindow();
        QVERIFY(!tile.isNull());
        // Tile 5, for example, lies in column 1 of row 1, at x = 320 and y = 182.
        const QPoint at((k % Columns) * TileWidth, (k / Columns) * (TileHeight + Caption));
        // The board goes below its caption strip. Drawing into a fixed rectangle also scales down
        // a grab that comes out larger on a high-density screen.
        painter.drawImage(QRect(at + QPoint(0, Caption), QSize(TileWidth, TileHeight)), tile);
        painter.drawText(QRect(at + QPoint(6, 0), QSize(TileWidth - 12, Caption)), Qt::AlignVCenter | Qt::AlignLeft,
                         tiles.at(k).caption);
    }
    painter.end();
    const QString path = test::screenshotDir() + u"/levels-"_s + name + u".png"_s;
    QVERIFY2(sheet.save(path), qPrintable(path));
}

void TestLevelSheets::everyChapterHasItsSheet()
{
    const QStringList chapters = QDir(Texts).entryList({u"chapter-*.json"_s}, QDir::Files, QDir::Name);
    QCOMPARE(chapters.size(), 25);
    for (const QString &chapterFile : chapters) {
        const QJsonObject texts = readJson(Texts + chapterFile);
        QList<int> levels;
        for (const QString &key : texts.keys())
            levels.append(key.toInt());
        // Object keys come sorted as text, with "10" before "2", so the levels are put in order as
        // numbers.
        std::sort(levels.begin(), levels.end());
        QList<Tile> tiles;
        for (int n : std::as_const(levels)) {
            const QString name = texts.value(QString::number(n)).toObject().value(u"en"_s).toObject().value(u"mName"_s).toString();
            tiles.append({Levels + u"basic-%1.json"_s.arg(n), u"%1  %2"_s.arg(n).arg(name)});
        }
        // Cuts off ".json": chapter-01.json becomes levels-chapter-01.png.
        writeSheet(tiles, chapterFile.chopped(5));
        if (QTest::currentTestFailed())
            return;
    }
}

// Each two-player package's ten boards, captioned with their names and the outcome their
// reference programs are meant to come to.
void TestLevelSheets::everyTwoPlayerPackageHasItsSheet()
{
    const QJsonArray packages = readJson(TwoPlayerIndex).value(u"packages"_s).toArray();
    QCOMPARE(packages.size(), 12);
    for (const QJsonValue &value : packages) {
        const QJsonObject package = value.toObject();
        const QString mission = package.value(u"mission"_s).toString();
        const QString kind = package.value(u"kind"_s).toString();
        const QJsonObject names = readJson(Texts + u"two-player-%1-%2.json"_s.arg(mission, kind)).value(u"levels"_s).toObject();
        const QJsonArray levels = package.value(u"levels"_s).toArray();
        QCOMPARE(levels.size(), 10);
        QList<Tile> tiles;
        for (int k = 0; k < levels.size(); ++k) {
            const QJsonObject level = levels.at(k).toObject();
            const QString name = names.value(QString::number(k)).toObject().value(u"en"_s).toObject().value(u"mName"_s).toString();
            QVERIFY(!name.isEmpty());
            // Name and outcome go in with one call, so a percent sign followed by a digit inside a
            // name is not taken for a place to fill.
            tiles.append({Editions + package.value(u"serialId"_s).toString() + u'/' + level.value(u"file"_s).toString(),
                          u"%1  %2  (%3)"_s.arg(k).arg(name, level.value(u"outcome"_s).toString())});
        }
        // The sheet's name shortens "cooperation" to "coop", while the text file read above has
        // the full word in its name.
        writeSheet(tiles, u"two-player-%1-%2"_s.arg(mission, kind == u"cooperation"_s ? u"coop"_s : kind));
        if (QTest::currentTestFailed())
            return;
    }
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Declared after the application, so the test and any window it still holds are destroyed
    // before it.
    TestLevelSheets test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_levelsheets.moc"
