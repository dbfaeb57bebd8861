#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

// What the editor knows of one block of the program: what the palette and the popups hand to
// the program model for a new block, and what the program model reads back from the engine's
// program to draw a block. The record form (toMap/fromMap, keys as named in the comments) is
// only for callers on the QML side.
struct BlockDescriptor
{
    QString name;   // "name": "move-up", "repeat", "main", ...
    QString group;  // "group": "movement", "action", "loop", ...
    QString type;   // "type": the class the engine side maps it by ("action", "loop", "empty", ...)
    int parentBlockId = -1; // "parentBlockId": the engine container that holds it
    int blockId = -1;       // "blockId": its engine block (-1 before it is made)
    int ifId = -1;          // "ifId", "elseId": an if's branch containers
    int elseId = -1;
    QString text;           // "text": the value box's text
    // "data": the engine task's own values ({repetitions}, {condition}, {item, direction}, ...).
    QVariantMap data;
    QString itemImageSource; // "itemImageSource": the chosen item's picture
    QString direction;       // "direction": the direction badge's name
    QString item;            // "item"
    QString subname;         // "subname", "parameters", "paramValues", "functionid": a call
    QString parameters;
    QVariantList paramValues;
    int functionId = -1;
    QString variableName; // "variableName", "value": a variable block
    QString value;

    bool isEmpty() const { return name.isEmpty(); }
    QVariantMap toMap() const;
    static BlockDescriptor fromMap(const QVariantMap &record);
    // A count or a value may come as a number from QML or JSON: it is shown as a whole number.
    static QString textOf(const QVariant &value);
    bool operator==(const BlockDescriptor &) const = default;
};

} // namespace plunio
