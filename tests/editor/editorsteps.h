#pragma once

// What the editor's screen tests share: a program of the engine's document as text, to compare
// what the editor built with what the engine holds, the view that draws a block, and the presses
// of level 6's solution and of a new program started by a message.
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtQuick/QQuickItem>

#include <functional>

namespace editortest {

using namespace Qt::StringLiterals;

// A program of the engine's document as text: "move-right[3] collect ...", a container as
// "Type(children)", an if-else as "Type(if | else)", a call with its function's body.
inline QString programShape(const QJsonObject &document, int event = 0)
{
    QHash<int, QJsonObject> blocks;
    for (const QJsonValue &b : document.value(u"blocks"_s).toArray())
        blocks.insert(b.toObject().value(u"id"_s).toInt(), b.toObject());
    const int main = document.value(u"eventsLoop"_s).toArray().at(event).toObject().value(u"events"_s).toArray().at(0).toInt();
    std::function<QString(int)> shape = [&](int id) {
        QStringList parts;
        for (const QJsonValue &child : blocks.value(id).value(u"queue"_s).toArray()) {
            const QJsonObject b = blocks.value(child.toInt());
            const QString type = b.value(u"type"_s).toString();
            const QString task = b.value(u"action"_s).toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
            if (type == u"RepeatLoopBlock"_s && b.value(u"queue"_s).toArray().size() == 1) {
                const QJsonObject inner = blocks.value(b.value(u"queue"_s).toArray().at(0).toInt());
                const QString name = inner.value(u"action"_s).toObject().value(u"data"_s).toObject().value(u"name"_s).toString();
                if (name.startsWith(u"move-"_s) || name == u"wait"_s) {
                    parts << name + u'[' + QString::number(b.value(u"repeats"_s).toInt()) + u']';
                    continue;
                }
            }
            if (type == u"Task"_s)
                parts << task;
            else if (b.contains(u"elseId"_s))
                parts << type + u'(' + shape(b.value(u"ifId"_s).toInt()) + u" | "_s + shape(b.value(u"elseId"_s).toInt()) + u')';
            else
                parts << type + u'(' + shape(child.toInt()) + u')';
        }
        return parts.join(u' ');
    };
    return shape(main);
}

// Level 6's solution from the palette: three steps right, collect, three steps right; `press`
// clicks the item of that object name.
inline void pressLevelSixSolution(const std::function<void(const QString &)> &press)
{
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
    press(u"categoryActionsButton"_s);
    press(u"actionTakeButton"_s);
    press(u"categoryMoveButton"_s);
    for (int i = 0; i < 3; ++i)
        press(u"blockMoveRightButton"_s);
}

// The visible block view under `root` that draws `block` (a BlockItem of a strip); null when
// none does.
inline QQuickItem *itemShowing(QQuickItem *root, const QObject *block)
{
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *candidate = pending.takeFirst();
        if (!candidate || !candidate->isVisible())
            continue;
        if (candidate->width() > 0 && candidate->property("block").value<QObject *>() == block)
            return candidate;
        pending << candidate->childItems();
    }
    return nullptr;
}

// From the program list: its add button, the start-kind popup's message start and the receive
// popup's envelope of that number; `press` clicks the item `name` inside the visible item
// `within`.
inline void pressNewMessageProgram(const std::function<void(const QString &name, const QString &within)> &press,
                                   int envelope)
{
    press(u"navigationCenter_addProgram"_s, QString());
    press(u"startMessage"_s, u"eventPopup"_s);
    press(u"btnAccept"_s, u"eventPopup"_s);
    press(u"item_ENVELOPE_%1"_s.arg(envelope), u"receivePopup"_s);
    press(u"btnAccept"_s, u"receivePopup"_s);
}

} // namespace editortest
