#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

// What the popups read of the code editor: the program's variables, the event rows, the item
// table and the fixed name lists they offer. The composition root answers with the editor
// controller; tests answer with a small table of their own.
class PopupSources : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Variable names of the program, in the order they were added.
    virtual QStringList variables() const = 0;
    // The names a value may take where the child edits: the variables and, inside a function,
    // its parameters. The variables alone unless a source knows more.
    virtual QStringList valueNames() const { return variables(); }
    // [title, picture URL, used towards a direction] of an item, object, hero, envelope or
    // note; empty for a name outside the table.
    virtual QVariantList itemData(const QString &name) const = 0;
    // The directions an item is used towards (down, up, right, left; under alone for keys);
    // empty when it asks for none.
    virtual QStringList itemDirections(const QString &item) const = 0;
    // Event row `index` ({mId, mAction, mEnvelope, ...}); empty outside the list.
    virtual QVariantMap eventRow(int index) const = 0;

    // UNDER, DOWN, UP, RIGHT, LEFT.
    virtual QStringList gameDirections() const = 0;
    // DOWN, UP, RIGHT, LEFT.
    virtual QStringList pushDirections() const = 0;
    // ENVELOPE_1 ... ENVELOPE_8.
    virtual QStringList envelopes() const = 0;
    // NOTE_1, NOTE_2.
    virtual QStringList notes() const = 0;
    // main, b1, b2.
    virtual QStringList heroes() const = 0;
    // The objects a collision start offers.
    virtual QStringList collisionItems() const = 0;

    // The items a use, give or charge block offers, and the objects and items a condition
    // offers: the level's own, or every one while the level editor is open. None unless a source
    // knows them.
    virtual QStringList usableItems() const { return {}; }
    virtual QStringList conditionItems() const { return {}; }
    // [text, icon URL] of a direction ("DOWN", ...); two empty texts for any other name.
    virtual QVariantList directionNameAndIcon(const QString &direction) const
    {
        Q_UNUSED(direction);
        return {QString(), QString()};
    }

    // The short name of function row `row` ("F1"); empty outside the list.
    virtual QString functionName(int row) const
    {
        Q_UNUSED(row);
        return {};
    }

    // The letters "a" to "z" that are not variables, in alphabetical order.
    QStringList lettersToAdd() const;

signals:
    // The variable list, or the names a value may take, changed.
    void variablesChanged();
    // The usable or condition items changed.
    void itemsChanged();
};

} // namespace plunio
