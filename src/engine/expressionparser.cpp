/*
 * Computes the value of a text from one token or one arithmetic step. Names are resolved by
 * ConditionParser::lookup, but item names are not swapped for the hero's count here, so PLANT + 1
 * gives NaN when PLANT has no value of its own.
 */
#include "engine/expressionparser.h"

#include "engine/conditionparser.h"
#include "engine/jsrules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

std::optional<QVariant> ExpressionParser::evaluate(const QString &text, const ValueScope &values,
                                                   QString *error)
{
    const QStringList pieces = text.split(u' ');
    if (pieces.size() == 1) {
        // A literal stays the text itself: the value text "3" gives "3", not 3.
        if (JsRules::isLiteralToken(pieces[0]))
            return QVariant(pieces[0]);
        return ConditionParser::lookup(pieces[0], values);
    }
    if (pieces.size() != 3)
        return QVariant();
    const QString &op = pieces[1];
    if (op != u"+" && op != u"-" && op != u"*" && op != u"/") {
        if (error)
            *error = u"the value \"%1\" has an unknown operator \"%2\""_s.arg(text, op);
        return std::nullopt;
    }
    const auto side = [&](const QString &token) {
        return JsRules::isLiteralToken(token) ? QVariant(token) : ConditionParser::lookup(token, values);
    };
    // A missing item count reads as -1, so PLANT_main + 1 then gives 0.
    const double x = JsRules::parseInt(side(pieces[0]));
    const double y = JsRules::parseInt(side(pieces[2]));
    double r = 0;
    if (op == u"+") {
        r = x + y;
    } else if (op == u"-") {
        r = x - y;
    } else if (op == u"*") {
        r = x * y;
    } else {
        // The divisor is already cut to an integer, so 7 / 0.5 fails here as well. A NaN on the
        // left passes and gives NaN instead of an error.
        if (y == 0 && !std::isnan(x)) {
            if (error)
                *error = u"the value \"%1\" divides by zero"_s.arg(text);
            return std::nullopt;
        }
        r = x / y;
    }
    return JsRules::number(r);
}

} // namespace plunio
