/*
 * Carries out a test's commands inside the launcher process and answers each with one line of
 * JSON. Bytes from the local socket gather in a buffer, complete lines are cut from it and
 * dispatched by their "do" value, and the reply goes back under the command's own "id". Commands
 * run one after another on the driver's thread, and some of them wait for events or a frame before
 * they answer. The process follows the socket: once the connection ends, the application quits.
 */
#include "launcherdriver.h"

#include "testsupport.h"

#include "board/globallevellist.h"
#include "dialogs/gamedialogs.h"
#include "editor/codeeditor.h"
#include "editor/modebar.h"
#include "editor/programstrips.h"
#include "engine/queueengine.h"
#include "game/game.h"
#include "hosted/hostedservices.h"
#include "network/connectioninfo.h"
#include "network/herochoicestate.h"
#include "network/lobbystate.h"
#include "network/networkassembly.h"
#include "network/reconnectstate.h"
#include "network/twoplayerscreens.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "screens/welcomeprogress.h"
#include "shell/compositionroot.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QJsonObject failed(const QString &why) { return {{u"ok"_s, false}, {u"error"_s, why}}; }

// The item a press at a point of the scene reaches first: the topmost visible item there that
// takes mouse presses, as the scene delivers them.
QQuickItem *pressTakerAt(QQuickItem *item, const QPointF &scenePoint)
{
    // A hidden item hides its whole subtree, so none of its children need asking.
    if (!item->isVisible())
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    // Siblings of equal z keep their child order, in which later ones lie on top. With A, B and C
    // at z 0, 1 and 0 the sorted order is A, C, B, and the loop below asks B, then C, then A.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        // Children are asked even when the point lies outside this item, because a child may reach
        // beyond its parent's bounds.
        if (QQuickItem *taker = pressTakerAt(children.at(i), scenePoint))
            return taker;
    }
    // An item that doesn't accept the left button lets the press through to whatever lies beneath
    // it.
    if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(item->mapFromScene(scenePoint)))
        return item;
    return nullptr;
}

QString describe(const QQuickItem *item)
{
    if (!item)
        return u"nothing"_s;
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

} // namespace

LauncherDriver::LauncherDriver(QQmlApplicationEngine &engine, CompositionRoot &root, HostedServices &hosted,
                               const QString &serverName, const QString &name, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_root(root)
    , m_hosted(hosted)
{
    connect(&m_socket, &QLocalSocket::readyRead, this, &LauncherDriver::readCommands);
    // The name is captured by copy, since the constructor's argument may be gone by the time the
    // connection is made.
    connect(&m_socket, &QLocalSocket::connected, this, [this, name] {
        m_socket.write(QJsonDocument(QJsonObject{{u"hello"_s, name}}).toJson(QJsonDocument::Compact) + '\n');
        m_socket.flush();
    });
    // Without the test the process has nothing to do.
    connect(&m_socket, &QLocalSocket::disconnected, qApp, &QCoreApplication::quit);
    // Connecting comes last, so that even a connection made at once finds the handlers in place
    // and sends its greeting.
    m_socket.connectToServer(serverName);
}

QQuickWindow *LauncherDriver::window() const
{
    const QList<QObject *> roots = m_engine.rootObjects();
    // Null until the engine has loaded a root object, and also when the first root is no window;
    // callers must check.
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

void LauncherDriver::readCommands()
{
    // One read may bring half a line or several lines. A tail without its newline stays in the
    // buffer until the rest arrives.
    m_pending += m_socket.readAll();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        // A line that isn't a JSON object becomes an empty one and is answered as an unknown
        // command.
        const QJsonObject command = QJsonDocument::fromJson(m_pending.left(end)).object();
        // The line leaves the buffer before it runs, because a command may process events while it
        // waits and must not find itself there again.
        m_pending.remove(0, end + 1);
        QJsonObject reply = run(command);
        reply.insert(u"id"_s, command.value(u"id"_s));
        m_socket.write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
        m_socket.flush();
    }
}

QJsonObject LauncherDriver::run(const QJsonObject &command)
{
    const QString what = command.value(u"do"_s).toString();
    if (what == u"state")
        return state();
    if (what == u"press")
        return press(command.value(u"name"_s).toString());
    if (what == u"shows") {
        // A missing window counts as not showing the item: the value is false, but the command
        // still succeeds.
        QQuickWindow *w = window();
        return {{u"ok"_s, true},
                {u"value"_s, w && test::lastVisibleItem(w->contentItem(), command.value(u"name"_s).toString())}};
    }
    if (what == u"program")
        return setProgram(command.value(u"document"_s).toObject());
    if (what == u"brightness") {
        // What the window draws where the visible item of that name is: the mean of its
        // pixels' grey values (0-255), from a picture of the whole window.
        QQuickWindow *w = window();
        QQuickItem *item = w ? test::lastVisibleItem(w->contentItem(), command.value(u"name"_s).toString()) : nullptr;
        if (!item)
            return failed(u"nothing visible named "_s + command.value(u"name"_s).toString());
        test::waitForFrame(*w);
        const QImage picture = w->grabWindow();
        // The picture is measured in device pixels, items in logical ones. An 800 wide window
        // grabbed 1600 wide gives a ratio of 2, so an item at x 100 with width 50 covers pixels
        // 200 to 299.
        const qreal ratio = picture.width() / qreal(std::max(1, w->width()));
        // Aligning rounds outwards and the item may overhang the window, so the box is cut to the
        // picture before any pixel is read.
        const QRect box = QRectF(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).topLeft() * ratio,
                                 QSizeF(item->width(), item->height()) * ratio)
                              .toAlignedRect()
                              .intersected(picture.rect());
        double sum = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                sum += qGray(picture.pixel(x, y));
        }
        // An item wholly outside the picture leaves an empty box: the reply is then not ok, and
        // the division by zero is avoided.
        return {{u"ok"_s, !box.isEmpty()}, {u"value"_s, box.isEmpty() ? 0.0 : sum / (box.width() * box.height())}};
    }
    if (what == u"shot") {
        QQuickWindow *w = window();
        const QString path = w ? test::writeScreenshot(*w, command.value(u"name"_s).toString()) : QString();
        return path.isEmpty() ? failed(u"no picture written"_s) : QJsonObject{{u"ok"_s, true}, {u"path"_s, path}};
    }
    if (what == u"quit") {
        // Queued, so that this reply is written and flushed before the event loop ends.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return {{u"ok"_s, true}};
    }
    return failed(u"unknown command "_s + what);
}

QJsonObject LauncherDriver::press(const QString &name)
{
    QQuickWindow *w = window();
    if (!w)
        return failed(u"no window"_s);
    QQuickItem *target = nullptr;
    // The item may still be coming from its loader.
    for (int i = 0; i < 50 && !target; ++i) {
        // Waits at most 50 times 20 ms, about a second, and keeps events running so that a loader
        // can finish meanwhile.
        QTest::qWait(20);
        target = test::lastVisibleItem(w->contentItem(), name);
    }
    if (!target)
        return failed(u"nothing visible named "_s + name);
    test::waitForFrame(*w);
    const QRectF box = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    // Only the centre has to lie inside the window, as that is the point tested below; the edges
    // may overhang.
    if (!QRectF(QPointF(0, 0), QSizeF(w->size())).contains(box.center()))
        return failed(name + u" lies outside the window"_s);
    // What a press at its centre reaches must be the item or a part of it.
    QQuickItem *top = pressTakerAt(w->contentItem(), box.center());
    bool reached = false;
    // Climbs from the item that takes the press towards the root, so a mouse area nested inside
    // the target counts as the target. If nothing takes the press, the loop never runs and the
    // target counts as covered by "nothing".
    for (QQuickItem *at = top; at && !reached; at = at->parentItem())
        reached = at == target;
    if (!reached)
        return failed(name + u" is covered by "_s + describe(top));
    test::clickItem(*w, *target);
    return {{u"ok"_s, true}};
}

QJsonObject LauncherDriver::setProgram(const QJsonObject &document)
{
    // As a reconnection brings a program: the editor is rebuilt from it, its blocks removable.
    Game &game = m_root.game();
    m_root.webSocketController().setCodeFromServerReceived(true);
    game.setCodeFromServer(QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)));
    game.initBlocks(false);
    // Reports success whatever the game made of the document; the "program" field of the state
    // shows what the queue engine holds afterwards.
    return {{u"ok"_s, true}};
}

QJsonObject LauncherDriver::state() const
{
    ViewRoot &view = m_root.viewRoot();
    const WebSocketController &network = m_root.webSocketController();
    QJsonArray heroSlots;
    for (int row = 0; row < 2; ++row) {
        const HeroSlot &slot = m_root.webCharactersModel().slot(row);
        heroSlots.append(QJsonObject{{u"character"_s, slot.character},
                                     {u"clientId"_s, slot.clientId},
                                     {u"isChosen"_s, slot.isChosen},
                                     {u"connected"_s, slot.connected}});
    }
    // Both objects are looked up by name and may come back null. The level count is then -1, which
    // tells a missing list from an empty one, and the program is an empty object.
    const auto *levels = qobject_cast<GlobalLevelList *>(m_root.object(u"globalLevelList"_s));
    const auto *engine = qobject_cast<QueueEngine *>(m_root.object(u"queueEngine"_s));
    TwoPlayerScreens &screens = m_root.twoPlayerScreens();
    return {{u"ok"_s, true},
            {u"screens"_s, QJsonArray::fromStringList(view.screens()->visibleNames())},
            {u"menuReady"_s, view.welcome()->state() == u"STATE_MENU"},
            {u"clientId"_s, network.clientId()},
            {u"connectedStatus"_s, network.connectedStatus()},
            {u"isConnected"_s, network.isConnected()},
            {u"player1Connected"_s, network.player1Connected()},
            {u"player2Connected"_s, network.player2Connected()},
            {u"slots"_s, heroSlots},
            {u"currentCharacter"_s, view.currentCharacter()},
            {u"openDialog"_s, m_root.gameDialogs().openDialog()},
            {u"levelCount"_s, levels ? levels->rowCount() : -1},
            {u"levelIndex"_s, view.levelIndex()},
            {u"codes"_s, network.collectedCodeCount()},
            {u"stripsSent"_s, QJsonArray{m_root.codeEditor().strips().codeSended(0), m_root.codeEditor().strips().codeSended(1)}},
            {u"codeSended"_s, m_root.modeBar().codeSended()},
            {u"lobbyNext"_s, screens.lobby()->nextEnabled()},
            {u"lobbyState"_s, screens.lobby()->state()},
            {u"heroChoiceNext"_s, screens.heroChoice()->nextEnabled()},
            {u"reconnecting"_s, m_root.network().reconnect->visible()},
            {u"connectionInfoSeat"_s, screens.connectionInfo()->seatGivenTo()},
            {u"ownPick"_s, screens.heroChoice()->playerName()},
            {u"cardsEnabled"_s, QJsonArray{screens.heroChoice()->leftEnabled(), screens.heroChoice()->rightEnabled()}},
            {u"program"_s, engine ? engine->serialize() : QJsonObject()}};
}
