/*
 * Builds a text from three parts, left operand, operator and right operand, or holds a chosen item
 * instead. pressKey() lets acceptsKey() judge each key against the parts typed so far, then
 * appends it to the part that is open. Choosing an item empties the text, and typing ends the
 * item's claim to be submitted, so canSubmit() follows whichever came last.
 */
#include "popups/expressionentry.h"

#include "popups/numberentry.h"
#include "popups/popupsources.h"

using namespace Qt::StringLiterals;

namespace plunio {

ExpressionEntry::ExpressionEntry(Kind kind, const PopupSources *sources, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_sources(sources)
{
}

QString ExpressionEntry::headerValue() const
{
    QStringList parts;
    for (const QString *part : {&m_left, &m_op, &m_right}) {
        if (!part->isEmpty())
            parts << *part;
    }
    return parts.join(u' ');
}

QStringList ExpressionEntry::signs() const
{
    // "!" is offered so that "!=" can be typed.
    if (m_kind == Kind::Comparison)
        return {u"<"_s, u">"_s, u"="_s, u"!"_s};
    return {u"+"_s, u"-"_s, u"*"_s, u"/"_s};
}

QStringList ExpressionEntry::operators() const
{
    if (m_kind == Kind::Comparison)
        return {u"=="_s, u"!="_s, u"<"_s, u"<="_s, u">"_s, u">="_s};
    return {u"+"_s, u"-"_s, u"*"_s, u"/"_s};
}

bool ExpressionEntry::isVariable(const QString &token) const
{
    return m_sources && m_sources->valueNames().contains(token);
}

bool ExpressionEntry::canSubmit() const
{
    // An empty left operand means nothing is typed, so just a chosen item can be submitted.
    if (m_left.isEmpty())
        return m_itemChosen;
    const bool complete = operators().contains(m_op) && !m_right.isEmpty();
    if (m_kind == Kind::Comparison)
        return complete;
    // In arithmetic a lone operand such as "5" is enough, while a comparison needs all three
    // parts.
    return m_op.isEmpty() || complete;
}

bool ExpressionEntry::acceptsKey(const QString &token) const
{
    const bool digit = token.size() == 1 && token.at(0).isDigit();
    if (signs().contains(token)) {
        if (m_left.isEmpty() || !m_right.isEmpty())
            return false;
        // The sign must keep the operator a prefix of a known one: "<" then "=" gives "<=", but
        // "<" then ">" is refused. "!" passes as the start of "!=", though no operand may follow
        // it alone.
        const QString op = m_op + token;
        for (const QString &known : operators()) {
            if (known.startsWith(op))
                return true;
        }
        return false;
    }
    if (!digit && !isVariable(token))
        return false;
    // An operand may only follow a complete operator.
    if (!m_op.isEmpty() && !operators().contains(m_op))
        return false;
    // The operand being typed is the left one until an operator has begun.
    const QString &operand = m_op.isEmpty() ? m_left : m_right;
    if (operand.isEmpty())
        return true;
    // Digits extend a number; a variable name stands alone.
    return digit && NumberEntry::isNumber(operand);
}

bool ExpressionEntry::pressKey(const QString &token)
{
    if (!acceptsKey(token))
        return false;
    if (signs().contains(token))
        m_op += token;
    else if (m_op.isEmpty())
        m_left += token;
    else
        m_right += token;
    // Typing takes the place of a chosen picture; the item's name stays for the receiver.
    m_icon.clear();
    m_itemChosen = false;
    emit changed();
    return true;
}

void ExpressionEntry::chooseItem(const QString &name, bool fromInventory)
{
    m_left.clear();
    m_op.clear();
    m_right.clear();
    m_itemType = name;
    m_inventory = fromInventory;
    m_itemChosen = true;
    bool asksDirection = false;
    m_icon.clear();
    if (m_sources) {
        // Entry 1 is the picture and entry 2 tells whether the item asks for a direction. Entries
        // that are absent read as empty and false.
        const QVariantList data = m_sources->itemData(name);
        m_icon = data.value(1).toString();
        asksDirection = data.value(2).toBool();
    }
    // An inventory item lies on no field, so it gets no direction whatever its data says.
    m_needsDirection = !fromInventory && asksDirection;
    // The Board page's row starts on the hero's own field.
    m_direction = m_needsDirection ? u"UNDER"_s : QString();
    emit changed();
}

void ExpressionEntry::chooseDirection(const QString &direction)
{
    if (!m_needsDirection || !m_sources || !m_sources->gameDirections().contains(direction))
        return;
    m_direction = direction;
    emit changed();
}

void ExpressionEntry::clearItem()
{
    // Emits nothing itself; both callers emit changed once their own fields are set too.
    m_icon.clear();
    m_itemType.clear();
    m_itemChosen = false;
    m_needsDirection = false;
    m_direction.clear();
    m_inventory = false;
}

void ExpressionEntry::showPage(int page)
{
    if (page < 0 || page > 3)
        return;
    m_page = page;
    // This also happens when the page asked for is the one already shown.
    if (m_needsDirection)
        clearItem();
    m_direction.clear();
    emit changed();
}

void ExpressionEntry::reset()
{
    m_left.clear();
    m_op.clear();
    m_right.clear();
    clearItem();
    m_page = 0;
    emit changed();
}

QString ExpressionEntry::appendToken(const QString &value, const QString &token, const QStringList &signs)
{
    if (value.isEmpty())
        return token;
    // Just the last character of value decides. "12" and "<" give "12 <", adding "=" gives "12
    // <=", and adding "5" gives "12 <= 5".
    const bool lastIsSign = signs.contains(value.right(1));
    const bool tokenIsSign = signs.contains(token);
    return lastIsSign == tokenIsSign ? value + token : value + u' ' + token;
}

} // namespace plunio
