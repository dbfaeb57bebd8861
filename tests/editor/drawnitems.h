#pragma once

// What the child sees of an item: whether it is drawn inside the window and not covered by
// another item, which is the item a press at its centre would reach.
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>

namespace drawn {

// The topmost item under `item` at a point of the scene that draws something or takes presses
// there (containers that only hold other items are looked through); null when none does.
inline QQuickItem *topItemAt(QQuickItem *item, const QPointF &scene)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return nullptr;
    const QPointF local = item->mapFromScene(scene);
    const bool inside = local.x() >= 0 && local.y() >= 0 && local.x() < item->width() && local.y() < item->height();
    if (item->clip() && !inside)
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *hit = topItemAt(*it, scene))
            return hit;
    }
    const bool draws = item->flags().testFlag(QQuickItem::ItemHasContents);
    const bool presses = item->isEnabled() && item->acceptedMouseButtons() != Qt::NoButton;
    return inside && (draws || presses) ? item : nullptr;
}

// Whether `item` is drawn: visible, with a size, inside the window, and the topmost item at its
// centre is the item or a part of it. `why` says what is wrong otherwise.
inline bool isDrawn(QQuickWindow &window, QQuickItem *item, QString *why = nullptr)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return fail(QStringLiteral("not shown"));
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(QPointF(0, 0), QSizeF(window.size())).contains(rect))
        return fail(QStringLiteral("not inside the window"));
    QQuickItem *top = topItemAt(window.contentItem(), rect.center());
    for (QQuickItem *part = top; part; part = part->parentItem()) {
        if (part == item)
            return true;
    }
    return fail(QStringLiteral("covered by ") + (top ? top->objectName() + QStringLiteral(" (")
                                                         + QString::fromLatin1(top->metaObject()->className())
                                                         + QStringLiteral(")")
                                                   : QStringLiteral("nothing")));
}

} // namespace drawn
