#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

class PopupSources;

// What the condition popup and the variable-value popup build: a typed operand or a typed
// "A op B" (operands are numbers or existing variables, the operator one the engine knows), or
// an item chosen from the hero's inventory or from the board (a board item that stands on a
// field comes with the direction of that field). Keys that would make a text the engine cannot
// read are not accepted.
class ExpressionEntry : public QObject
{
    Q_OBJECT
    // The typed text, tokens separated by single blanks; empty while an item is chosen.
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY changed)
    // Picture of the chosen item; empty while none is chosen or after typing.
    Q_PROPERTY(QString headerIconSource READ headerIconSource NOTIFY changed)
    // Name of the chosen item (PLANT, WATER, END, ...); empty while none.
    Q_PROPERTY(QString selectedItemType READ selectedItemType NOTIFY changed)
    // Direction of the field the board item is looked for on (UNDER, DOWN, UP, RIGHT, LEFT), or
    // undefined.
    Q_PROPERTY(QVariant selectedItemDirection READ selectedItemDirection NOTIFY changed)
    // The item was chosen on the Inventory page (true) or the Board page (false).
    Q_PROPERTY(bool inventory READ inventory NOTIFY changed)
    // The chosen board item asks for a direction: the Board page shows its direction row.
    Q_PROPERTY(bool itemNeedsDirection READ itemNeedsDirection NOTIFY changed)
    // Shown page: 0 Value, 1 Variables, 2 Inventory, 3 Board.
    Q_PROPERTY(int page READ page NOTIFY changed)
    // The sign keys of the Value page.
    Q_PROPERTY(QStringList signs READ signs CONSTANT)
    // Submit is offered: a complete text, or a chosen item.
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    enum class Kind { Comparison, Arithmetic };

    explicit ExpressionEntry(Kind kind, const PopupSources *sources = nullptr, QObject *parent = nullptr);

    QString headerValue() const;
    QString headerIconSource() const { return m_icon; }
    QString selectedItemType() const { return m_itemType; }
    QVariant selectedItemDirection() const { return m_direction.isEmpty() ? QVariant() : QVariant(m_direction); }
    bool inventory() const { return m_inventory; }
    bool itemNeedsDirection() const { return m_needsDirection; }
    int page() const { return m_page; }
    QStringList signs() const;
    bool canSubmit() const;

    // Whether the key (a digit, a sign or a variable name) would be accepted now.
    Q_INVOKABLE bool acceptsKey(const QString &token) const;
    // Adds the key to the text (clearing the item's picture); false, changing nothing, when the
    // key is not accepted.
    Q_INVOKABLE bool pressKey(const QString &token);
    // An item of the Inventory page (fromInventory) or of the Board page; clears the text.
    Q_INVOKABLE void chooseItem(const QString &name, bool fromInventory);
    // A direction of the Board page's row; ignored while the item asks for none.
    Q_INVOKABLE void chooseDirection(const QString &direction);
    // A tab: the direction goes with the page it was chosen on, and so does a board item that
    // needs one (an item without its field would make an unreadable condition).
    Q_INVOKABLE void showPage(int page);
    // After every answer and on the bin: nothing typed or chosen, the Value page.
    Q_INVOKABLE void reset();

    // The keypad's spacing rule: a sign after an operand, or an operand after a sign, is
    // preceded by one blank; otherwise the token is appended directly.
    static QString appendToken(const QString &value, const QString &token, const QStringList &signs);

signals:
    void changed();

private:
    QStringList operators() const;
    bool isVariable(const QString &token) const;
    void clearItem();

    Kind m_kind;
    const PopupSources *m_sources;
    QString m_left;
    QString m_op;
    QString m_right;
    QString m_icon;
    QString m_itemType;
    QString m_direction;
    bool m_itemChosen = false;
    bool m_inventory = false;
    bool m_needsDirection = false;
    int m_page = 0;
};

} // namespace plunio
