/*
 * Looks up named items in a Qt Quick tree and wraps each in a target that answers with rectangles
 * and turns scripted actions into signals of the item's TutorialAnchor. The finder hands its root
 * and frame on to the target: the frame sets the coordinates of the answers, and the root is
 * searched again for names that an anchor's press function returns. Items are held through
 * QPointer and may vanish between calls, so the methods test them first. Rectangles are worked out
 * anew on each call and follow the items as they move.
 */
#include "quicktargetfinder.h"

#include "uikit/qml/tutorialanchor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtQuick/QQuickWindow>

#include <utility>

namespace plunio {

namespace {

Q_LOGGING_CATEGORY(lcTutorial, "plunio.tutorial")

void walk(QQuickItem *item, const QString &name, QQuickItem *&found)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name) {
            // Leaving here skips the match's own subtree and its later siblings, but the callers
            // go on with their next child. If the root holds A and B, and each holds an item named
            // x, the one in A is found first and the one in B then replaces it.
            found = child;
            return;
        }
        walk(child, name, found);
    }
}

// The last item of that name that is shown, in the scene's depth-first order (null: none).
QQuickItem *lastShown(QQuickItem *item, const QString &name)
{
    QQuickItem *found = nullptr;
    // isVisible() is also false beneath a hidden parent, so one test rules out the whole subtree.
    // The starting item's own name is not compared.
    if (!item || !item->isVisible())
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->isVisible() && child->objectName() == name)
            found = child;
        // Unlike walk(), the search goes on below and after a match: a deeper one replaces the
        // child just taken, and a later sibling replaces both.
        if (QQuickItem *below = lastShown(child, name))
            found = below;
    }
    return found;
}

// The name of the anchor's signal for an action, as the elements' press functions receive it.
QString signalName(TargetAction action)
{
    switch (action) {
    case TargetAction::Click: return QStringLiteral("clicked");
    case TargetAction::SelectBookmarks: return QStringLiteral("selectBookmarks");
    case TargetAction::AcceptPopup: return QStringLiteral("acceptPopup");
    case TargetAction::ClosePopup: return QStringLiteral("closePopup");
    case TargetAction::OpenEvent: return QStringLiteral("btnCodeEventClicked");
    case TargetAction::OpenFunction: return QStringLiteral("btnCodeFunctionClicked");
    case TargetAction::OpenValue: return QStringLiteral("valueClick");
    }
    return {};
}

// One found item as the tutorial sees it. Mapped positions are in the frame's coordinates, or in
// the scene's when there is no frame. A vanished item gives empty answers.
class QuickTarget : public TutorialTarget
{
public:
    QuickTarget(QQuickItem *item, QQuickItem *frame, QQuickItem *root) : m_item(item), m_frame(frame), m_root(root) {}

    QRectF highlight() const override
    {
        if (!m_item)
            return {};
        const TutorialAnchor *anchor = TutorialAnchor::of(m_item);
        // A published point wins and is used unmapped, as it is already in the composition root's
        // coordinates; otherwise the item's top-left corner is mapped.
        const QPointF point = anchor && anchor->hasGlobalPos() ? anchor->globalPos()
                              : m_frame                        ? m_item->mapToItem(m_frame, QPointF(0, 0))
                                                               : m_item->mapToScene(QPointF(0, 0));
        // An item may have an implicit size larger than its actual one: a width of 0 with an
        // implicit width of 80 gives a highlight 80 wide.
        return {point, QSizeF(qMax(m_item->width(), m_item->implicitWidth()),
                              qMax(m_item->height(), m_item->implicitHeight()))};
    }

    QList<QRectF> keepClear() const override
    {
        const TutorialAnchor *anchor = m_item ? TutorialAnchor::of(m_item) : nullptr;
        if (!anchor)
            return {};
        QList<QRectF> areas;
        for (const QVariant &entry : anchor->keepClear()) {
            // Rectangles are taken as they are, already in the root's coordinates; only items need
            // mapping.
            if (entry.typeId() == QMetaType::QRectF || entry.typeId() == QMetaType::QRect) {
                areas << entry.toRectF();
            } else if (auto *item = qobject_cast<QQuickItem *>(entry.value<QObject *>())) {
                if (item->window() && item->isVisible() && item->opacity() > 0)
                    areas << (m_frame ? item->mapRectToItem(m_frame, item->boundingRect())
                                      : item->mapRectToScene(item->boundingRect()));
            }
        }
        return areas;
    }

    bool shown() const override { return m_item && m_item->window() && m_item->isVisible(); }

    QList<QRectF> pressAreas(TargetAction action, int index) const override
    {
        if (!m_item)
            return {};
        const TutorialAnchor *anchor = TutorialAnchor::of(m_item);
        QList<QQuickItem *> items;
        // A callable press function has the last word: when it answers with an empty list, there
        // is no fallback to the item itself.
        if (anchor && anchor->presses().isCallable()) {
            const QJSValue answer = anchor->presses().call({QJSValue(signalName(action)), QJSValue(index)});
            // An answer without a length, such as undefined, converts to 0 and yields no items.
            const int count = answer.property(QStringLiteral("length")).toInt();
            for (int i = 0; i < count; ++i) {
                const QJSValue entry = answer.property(quint32(i));
                // A string entry is an object name, resolved to the last shown item under the
                // root; any other entry must be an item, or the cast gives null and it is skipped.
                QQuickItem *item = entry.isString() ? lastShown(m_root, entry.toString())
                                                    : qobject_cast<QQuickItem *>(entry.toQObject());
                if (item)
                    items << item;
            }
        } else if (action == TargetAction::Click || action == TargetAction::OpenEvent
                   || action == TargetAction::OpenFunction || action == TargetAction::OpenValue) {
            // Without a press function, these four actions are taken as presses on the item
            // itself. The bookmark and popup actions get no area.
            items << m_item;
        }
        QList<QRectF> areas;
        for (QQuickItem *item : std::as_const(items)) {
            // Checked for the items of both branches, so an item that is hidden or has no size
            // leaves no area to press.
            if (item->window() && item->isVisible() && item->width() > 0 && item->height() > 0)
                areas << (m_frame ? item->mapRectToItem(m_frame, item->boundingRect())
                                  : item->mapRectToScene(item->boundingRect()));
        }
        return areas;
    }

    bool pressThenAnswers() const override
    {
        const TutorialAnchor *anchor = m_item ? TutorialAnchor::of(m_item) : nullptr;
        return anchor && anchor->pressThenAnswers();
    }

    void perform(TargetAction action, int index) override
    {
        TutorialAnchor *anchor = m_item ? TutorialAnchor::of(m_item) : nullptr;
        // Also reached when the item has been destroyed, in which case the name in the warning is
        // empty.
        if (!anchor) {
            qCWarning(lcTutorial) << "the tutorial's target" << (m_item ? m_item->objectName() : QString())
                                  << "answers no scripted action";
            return;
        }
        // The index travels only with clicked and selectBookmarks; the other signals carry no
        // argument.
        switch (action) {
        case TargetAction::Click: emit anchor->clicked(index); break;
        case TargetAction::SelectBookmarks: emit anchor->selectBookmarks(index); break;
        case TargetAction::AcceptPopup: emit anchor->acceptPopup(); break;
        case TargetAction::ClosePopup: emit anchor->closePopup(); break;
        case TargetAction::OpenEvent: emit anchor->btnCodeEventClicked(); break;
        case TargetAction::OpenFunction: emit anchor->btnCodeFunctionClicked(); break;
        case TargetAction::OpenValue: emit anchor->valueClick(); break;
        }
    }

private:
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_frame;
    QPointer<QQuickItem> m_root;
};

} // namespace

QuickTargetFinder::QuickTargetFinder(QQuickItem *root, QQuickItem *frame)
    : m_root(root)
    , m_frame(frame)
{
}

QQuickItem *QuickTargetFinder::findItem(const QString &objectName) const
{
    QQuickItem *found = nullptr;
    // An empty name would match the first item without an objectName, so it counts as not found.
    if (m_root && !objectName.isEmpty())
        walk(m_root, objectName, found);
    return found;
}

std::unique_ptr<TutorialTarget> QuickTargetFinder::find(const QString &objectName)
{
    QQuickItem *item = findItem(objectName);
    if (!item)
        return nullptr;
    return std::make_unique<QuickTarget>(item, m_frame, m_root);
}

QRectF QuickTargetFinder::bounds() const
{
    // The rectangle starts at 0, 0 because it is in the frame's own coordinates, the same ones the
    // target's mapped areas use.
    return m_frame ? QRectF(0, 0, m_frame->width(), m_frame->height()) : QRectF();
}

void QuickTargetFinder::afterNextFrame(std::function<void()> then)
{
    QQuickWindow *window = m_root ? m_root->window() : nullptr;
    // A window that is not exposed may not swap a frame at all, so the callback is queued on the
    // application instead. Either way it does not run inside this call.
    if (!window || !window->isExposed()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(then), Qt::QueuedConnection);
        return;
    }
    // frameSwapped may come from the render thread: the answer runs on the GUI thread, after it,
    // and only once, however many frames were swapped before it ran.
    struct Wait {
        QMetaObject::Connection connection;
        std::function<void()> then;
    };
    // Shared because the lambda needs the connection's handle, which exists only once connect()
    // has returned.
    auto wait = std::make_shared<Wait>();
    wait->then = std::move(then);
    // With the window as context, the callback is dropped if the window is destroyed first.
    wait->connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [wait] {
            // Disconnecting does not recall calls already queued. If two frames were swapped, the
            // first call empties `then` before running it and the second finds nothing to run.
            QObject::disconnect(wait->connection);
            if (const std::function<void()> then = std::exchange(wait->then, nullptr))
                then();
        },
        Qt::QueuedConnection);
    // Asked for only after connecting, so that the swap of this frame cannot be missed.
    window->update();
}

} // namespace plunio
