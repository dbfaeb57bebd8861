#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The value rules of the block languages. Programs written for this game compare and add
// texts and numbers the way a script engine does (a count "3" equals 3, "3.7" reads as 3,
// an unknown name stays a text), so those conversions are spelled out here once.
//
// Values are QVariants: an invalid QVariant is "undefined", a null QVariant (std::nullptr_t)
// is "null", numeric types and bool are numbers and booleans, QString is a text, maps and
// lists are records.
class JsRules
{
public:
    enum class Type { Undefined, Null, Boolean, Number, String, Object };

    static Type typeOf(const QVariant &value);
    static bool isUndefined(const QVariant &value) { return typeOf(value) == Type::Undefined; }

    // Number(value): the whole value as a number, NaN when it does not read as one.
    static double toNumber(const QVariant &value);
    // String(value), as a script engine prints it (3 -> "3", 3.5 -> "3.5", null -> "null").
    static QString toString(const QVariant &value);
    static QString numberToString(double number);
    // parseInt(value): the leading integer of String(value), NaN when there is none.
    static double parseInt(const QVariant &value);
    // Whether the value reads as a number: !isNaN(value) (an empty text reads as 0).
    static bool readsAsNumber(const QVariant &value);
    // Whether a token of a condition or value text is a literal: an integer parses from its start.
    static bool isLiteralToken(const QString &token);

    // a === b: equal in type and value (NaN is never equal).
    static bool strictEquals(const QVariant &a, const QVariant &b);
    // a < b, a > b, a <= b, a >= b with the script engine's relational rules: two texts compare
    // by their characters, anything else as numbers, and NaN never compares true.
    static bool lessThan(const QVariant &a, const QVariant &b);
    static bool lessOrEqual(const QVariant &a, const QVariant &b);
    static bool greaterThan(const QVariant &a, const QVariant &b) { return lessThan(b, a); }
    static bool greaterOrEqual(const QVariant &a, const QVariant &b) { return lessOrEqual(b, a); }

    // A number value: integral numbers become int when they fit, so they print and compare
    // like the integers of the level files.
    static QVariant number(double value);
    static QVariant null() { return QVariant::fromValue(nullptr); }

private:
    // Relational comparison core: -1 undefined (NaN involved), 0 false, 1 true for a < b.
    static int compareLess(const QVariant &a, const QVariant &b, bool orEqual);
};

} // namespace plunio
