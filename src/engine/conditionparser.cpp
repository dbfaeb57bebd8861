/*
 * Turns a three-token condition text into true or false. Compiling splits the text and checks the
 * operator; evaluating resolves both operands through one name lookup, swaps item names for the
 * current hero's count where that applies, reads number-like values as integers and then compares.
 * The lookup needs "character" from the same values, since fields and counts are kept per hero
 * under names such as FIELD_TOP_main and PLANT_main.
 */
#include "engine/conditionparser.h"

#include "engine/heros.h"
#include "engine/jsrules.h"

using namespace Qt::StringLiterals;

namespace plunio {

const QStringList &ConditionParser::itemValues()
{
    static const QStringList items{
        u"NOTE_1"_s, u"NOTE_2"_s, u"PICK"_s, u"KNIFE"_s, u"PLANT"_s, u"POISON"_s, u"BUCKET"_s,
        u"WOOD"_s, u"BRANCH"_s, u"ELIXIR_BROWN"_s, u"ELIXIR_BLUE"_s, u"ELIXIR_GREEN"_s,
        u"STONE"_s, u"ROCK"_s, u"FIGURINE"_s, u"KEY_BLUE"_s, u"KEY_GOLD"_s, u"KEY_RED"_s,
        u"MATCHSTICK"_s, u"FUSE_WIRE"_s, u"ELECTRIC_WIRE"_s};
    return items;
}

const QStringList &ConditionParser::fieldNames()
{
    static const QStringList fields{u"FIELD_CURRENT"_s, u"FIELD_TOP"_s, u"FIELD_RIGHT"_s,
                                    u"FIELD_LEFT"_s, u"FIELD_BOTTOM"_s};
    return fields;
}

bool ConditionParser::isItemName(const QString &name)
{
    return itemValues().contains(name);
}

bool ConditionParser::isFieldName(const QString &name)
{
    return fieldNames().contains(name);
}

bool ConditionParser::isItemCountName(const QString &name)
{
    // The last underscore is the split point because item names can hold one themselves:
    // KEY_RED_main leaves KEY_RED, an item, while KEY_RED alone leaves KEY, which is none.
    const qsizetype last = name.lastIndexOf(u'_');
    return last > 0 && isItemName(name.left(last));
}

QVariant ConditionParser::lookup(const QString &name, const ValueScope &values)
{
    if (isFieldName(name)) {
        // The recursion ends after one step, as the name with the hero appended, such as
        // FIELD_TOP_b1, is not in the field list. Without a stored value the result is that longer
        // name.
        const QVariant hero = lookup(u"character"_s, values);
        return lookup(name + u'_' + JsRules::toString(hero), values);
    }
    if (JsRules::readsAsNumber(name))
        return JsRules::number(JsRules::parseInt(name));
    const QVariant v = values.value(name);
    if (JsRules::isUndefined(v)) {
        if (name == u"character")
            return Heros::PLUNIO;
        if (isItemCountName(name))
            return -1;
        return name;
    }
    return v;
}

std::optional<ConditionParser::Comparison> ConditionParser::compile(const QString &text, QString *error)
{
    // Empty pieces are kept, so a doubled space after the left operand makes the operator an empty
    // text and the condition is refused.
    const QStringList pieces = text.split(u' ');
    if (pieces.size() < 3) {
        if (error)
            *error = u"the condition \"%1\" is not of the form A op B"_s.arg(text);
        return std::nullopt;
    }
    static const QStringList ops{u"=="_s, u"!="_s, u">"_s, u">="_s, u"<"_s, u"<="_s};
    if (!ops.contains(pieces[1])) {
        if (error)
            *error = u"the condition \"%1\" has an unknown operator \"%2\""_s.arg(text, pieces[1]);
        return std::nullopt;
    }
    return Comparison{pieces[0], pieces[1], pieces[2]};
}

bool ConditionParser::evaluate(const Comparison &c, const ValueScope &values)
{
    // "!=" is the negation of "==" for every pair of operands (a text "3" and the number 3
    // are equal, so "while x != 3" ends once x has been set to "3").
    const bool negated = c.op == u"!=";
    const QString hero = JsRules::toString(lookup(u"character"_s, values));
    QVariant a = JsRules::isLiteralToken(c.left) ? QVariant(c.left) : lookup(c.left, values);
    QVariant b = JsRules::isLiteralToken(c.right) ? QVariant(c.right) : lookup(c.right, values);
    // For "==" and "!=" an item compared with a field name is the item itself, not the hero's count.
    const bool equality = c.op == u"==" || negated;
    // A field name on either side switches off counting for both: FIELD_TOP == PLANT compares the
    // field's content with the text PLANT, but PLANT > 2 compares the hero's count.
    const bool countItems = !equality || (!isFieldName(c.left) && !isFieldName(c.right));
    if (countItems) {
        // The resolved value is tested, not the token, so a variable holding PLANT is counted as
        // well.
        if (JsRules::typeOf(a) == JsRules::Type::String && isItemName(a.toString()))
            a = lookup(a.toString() + u'_' + hero, values);
        if (JsRules::typeOf(b) == JsRules::Type::String && isItemName(b.toString()))
            b = lookup(b.toString() + u'_' + hero, values);
    }
    // Must follow the count lookup, so that a count stored as text becomes an integer too.
    if (JsRules::readsAsNumber(a))
        a = JsRules::number(JsRules::parseInt(a));
    if (JsRules::readsAsNumber(b))
        b = JsRules::number(JsRules::parseInt(b));
    if (equality)
        return JsRules::strictEquals(a, b) != negated;
    if (c.op == u">")
        return JsRules::greaterThan(a, b);
    if (c.op == u">=")
        return JsRules::greaterOrEqual(a, b);
    if (c.op == u"<")
        return JsRules::lessThan(a, b);
    // Stands for <= only because compile() has refused unknown operators; a Comparison filled by
    // hand must keep to the same six.
    return JsRules::lessOrEqual(a, b);
}

std::optional<bool> ConditionParser::test(const QString &text, const ValueScope &values, QString *error)
{
    const auto c = compile(text, error);
    if (!c)
        return std::nullopt;
    return evaluate(*c, values);
}

} // namespace plunio
