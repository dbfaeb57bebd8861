// Contact sheets of the shipped levels: every board of a chapter drawn small by the real board
// view, with its number and name, one picture per chapter (levels-chapter-NN.png), so the
// whole curriculum can be looked over at a glance.
#include "board/boardmodel.h"
#include "board/boardscene.h"
#include "board/serializator.h"
#include "engine/scheduler.h"
#include "testsupport.h"

#include <QtCore/QDir>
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

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString Levels = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/");
const QString Texts = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/level-texts/");
constexpr int TileWidth = 320;
constexpr int TileHeight = 160;
constexpr int Caption = 22;
constexpr int Columns = 4;

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

} // namespace

class TestLevelSheets : public QObject
{
    Q_OBJECT

private slots:
    void everyChapterHasItsSheet();
};

void TestLevelSheets::everyChapterHasItsSheet()
{
    QQmlEngine engine;
    test::prepareEngine(engine);
    ManualScheduler clock;
    BoardModel board;
    BoardScene scene{&board, &clock};
    Serializator serializator;
    serializator.registerOwner(u"board"_s, &board);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Plunio.Board\nWindow { width: 320; height: 160; color: '#2b2b3a';"
                      " BoardRender { objectName: 'render'; anchors.fill: parent } }", QUrl(u"qrc:/levelsheets.qml"_s));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QQuickItem *render = window->findChild<QQuickItem *>(u"render"_s);
    render->setProperty("scene", QVariant::fromValue<QObject *>(&scene));
    render->setProperty("model", QVariant::fromValue<QObject *>(&board));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QStringList chapters = QDir(Texts).entryList({u"chapter-*.json"_s}, QDir::Files, QDir::Name);
    QCOMPARE(chapters.size(), 25);
    for (const QString &chapterFile : chapters) {
        const QJsonObject texts = readJson(Texts + chapterFile);
        QList<int> levels;
        for (const QString &key : texts.keys())
            levels.append(key.toInt());
        std::sort(levels.begin(), levels.end());
        const int rows = int((levels.size() + Columns - 1) / Columns);
        QImage sheet(Columns * TileWidth, rows * (TileHeight + Caption), QImage::Format_RGB32);
        sheet.fill(QColor(u"#1c1c26"_s));
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(14);
        painter.setFont(font);
        for (int k = 0; k < levels.size(); ++k) {
            const int n = levels.at(k);
            QVERIFY2(serializator.loadBoard(Levels + u"basic-%1.json"_s.arg(n)), qPrintable(serializator.errorString()));
            QCoreApplication::processEvents();
            QTRY_VERIFY(render->property("cellSize").toReal() > 0);
            const QImage tile = window->grabWindow();
            QVERIFY(!tile.isNull());
            const QPoint at((k % Columns) * TileWidth, (k / Columns) * (TileHeight + Caption));
            painter.drawImage(QRect(at + QPoint(0, Caption), QSize(TileWidth, TileHeight)), tile);
            const QString name = texts.value(QString::number(n)).toObject().value(u"en"_s).toObject().value(u"mName"_s).toString();
            painter.drawText(QRect(at + QPoint(6, 0), QSize(TileWidth - 12, Caption)), Qt::AlignVCenter | Qt::AlignLeft,
                             u"%1  %2"_s.arg(n).arg(name));
        }
        painter.end();
        const QString path = test::screenshotDir() + u"/levels-"_s + chapterFile.chopped(5) + u".png"_s;
        QVERIFY2(sheet.save(path), qPrintable(path));
    }
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestLevelSheets test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_levelsheets.moc"
