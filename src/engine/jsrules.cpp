/*
 * Gives QVariant values the conversion and comparison rules of the script language. typeOf sorts a
 * value into one of a few script types, also looking inside a QJsonValue, and the conversions and
 * strict equality branch on that type. toNumber and toString call each other: text becomes a
 * number through stringToNumber, and a list is turned into text first. NaN stands for anything
 * that is no number, and the ordering tests treat it as neither less nor equal.
 */
#include "engine/jsrules.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isJsWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x09 || u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x20 || u == 0xA0
        || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F
        || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

QStringView trimmed(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isJsWhiteSpace(s[b]))
        ++b;
    while (e > b && isJsWhiteSpace(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Letters count on from 10, and 99 lies above any radix used here, so other characters end the
// number.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    return 99;
}

// With whole set, one bad character spoils the text; otherwise reading stops there, so "12px" in
// radix 10 gives 12. No digits at all gives NaN. Summing in a double means that long input loses
// precision instead of wrapping around.
double parseRadixDigits(QStringView s, int radix, bool whole)
{
    if (s.isEmpty())
        return kNaN;
    double v = 0;
    qsizetype i = 0;
    for (; i < s.size(); ++i) {
        const int d = digitValue(s[i]);
        if (d >= radix)
            break;
        v = v * radix + d;
    }
    if (i == 0 || (whole && i != s.size()))
        return kNaN;
    return v;
}

// StringToNumber of the script language: a decimal literal with optional sign and exponent,
// Infinity, or a 0x/0o/0b integer; white space around it is ignored and an empty text is 0.
double stringToNumber(const QString &text)
{
    const QStringView s = trimmed(text);
    if (s.isEmpty())
        return 0;
    // A bare "0x" is too short for this test and fails in the decimal grammar below. So does
    // "-0x10", because the prefix has to come first.
    if (s.size() > 2 && s[0] == u'0') {
        const char16_t p = s[1].toLower().unicode();
        if (p == 'x')
            return parseRadixDigits(s.mid(2), 16, true);
        if (p == 'o')
            return parseRadixDigits(s.mid(2), 8, true);
        if (p == 'b')
            return parseRadixDigits(s.mid(2), 2, true);
    }
    qsizetype i = 0;
    bool negative = false;
    if (s[i] == u'+' || s[i] == u'-') {
        negative = s[i] == u'-';
        ++i;
    }
    const QStringView rest = s.mid(i);
    if (rest == u"Infinity")
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    // Validate the decimal grammar, then let the C library convert it.
    qsizetype j = 0;
    const auto skipDigits = [&] {
        const qsizetype from = j;
        while (j < rest.size() && rest[j].unicode() >= '0' && rest[j].unicode() <= '9')
            ++j;
        return j - from;
    };
    const qsizetype intDigits = skipDigits();
    qsizetype fracDigits = 0;
    if (j < rest.size() && rest[j] == u'.') {
        ++j;
        fracDigits = skipDigits();
    }
    // Digits are needed on at least one side of the point: "5." and ".5" pass, "." does not.
    if (intDigits + fracDigits == 0)
        return kNaN;
    if (j < rest.size() && (rest[j] == u'e' || rest[j] == u'E')) {
        ++j;
        if (j < rest.size() && (rest[j] == u'+' || rest[j] == u'-'))
            ++j;
        if (skipDigits() == 0)
            return kNaN;
    }
    if (j != rest.size())
        return kNaN;
    // strtod alone would stop quietly at trailing text and accept forms such as "nan", hence the
    // check first. What passed it is plain ASCII, so the conversion to Latin-1 loses nothing.
    const QByteArray latin = s.toLatin1();
    return std::strtod(latin.constData(), nullptr);
}

} // namespace

JsRules::Type JsRules::typeOf(const QVariant &value)
{
    if (!value.isValid())
        return Type::Undefined;
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        return Type::Null;
    case QMetaType::Bool:
        return Type::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Type::Number;
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray:
        return Type::String;
    // A QJsonValue inside a QVariant has a type id of its own, so the type has to be read from the
    // value it holds.
    case QMetaType::QJsonValue: {
        const QJsonValue j = value.toJsonValue();
        switch (j.type()) {
        case QJsonValue::Null:
            return Type::Null;
        case QJsonValue::Bool:
            return Type::Boolean;
        case QJsonValue::Double:
            return Type::Number;
        case QJsonValue::String:
            return Type::String;
        case QJsonValue::Undefined:
            return Type::Undefined;
        default:
            return Type::Object;
        }
    }
    default:
        if (value.isNull())
            return Type::Null;
        return Type::Object;
    }
}

double JsRules::toNumber(const QVariant &value)
{
    switch (typeOf(value)) {
    case Type::Undefined:
        return kNaN;
    case Type::Null:
        return 0;
    case Type::Boolean:
        return value.typeId() == QMetaType::QJsonValue ? (value.toJsonValue().toBool() ? 1 : 0)
                                                       : (value.toBool() ? 1 : 0);
    case Type::Number:
        return value.typeId() == QMetaType::QJsonValue ? value.toJsonValue().toDouble()
                                                       : value.toDouble();
    case Type::String:
        return stringToNumber(toString(value));
    case Type::Object:
        // A list reads through its text ("" and "5" are numbers); a record never does.
        if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
            return stringToNumber(toString(value));
        return kNaN;
    }
    return kNaN;
}

QString JsRules::numberToString(double n)
{
    if (std::isnan(n))
        return u"NaN"_s;
    if (std::isinf(n))
        return n < 0 ? u"-Infinity"_s : u"Infinity"_s;
    // Negative zero also equals 0 and so prints without its sign.
    if (n == 0)
        return u"0"_s;
    // Whole numbers below 1e21 are written out in full, so 1e20 becomes a 1 and twenty zeros.
    if (std::fabs(n) < 1e21 && n == std::trunc(n))
        return QString::number(n, 'f', 0);
    // Shortest digits that read back to the same number; exponent form outside 1e-7..1e21.
    QString s = QString::number(n, 'g', QLocale::FloatingPointShortest);
    // The shortest form turns to an exponent early: 0.00001 comes out as "1e-05" and is written
    // again as "0.00001".
    if (std::fabs(n) >= 1e-7 && std::fabs(n) < 1e21 && s.contains(u'e')) {
        s = QString::number(n, 'f', QLocale::FloatingPointShortest);
    }
    // Qt writes exponents as e+21 / e-07; the script engine as e+21 / e-7.
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        QChar sign = u'+';
        if (exp.startsWith(u'-') || exp.startsWith(u'+')) {
            sign = exp[0];
            exp = exp.mid(1);
        }
        // Leading zeros go but one digit stays, so "1.5e-09" becomes "1.5e-9".
        while (exp.size() > 1 && exp.startsWith(u'0'))
            exp.remove(0, 1);
        s = mant + u'e' + sign + exp;
    }
    return s;
}

QString JsRules::toString(const QVariant &value)
{
    switch (typeOf(value)) {
    case Type::Undefined:
        return u"undefined"_s;
    case Type::Null:
        return u"null"_s;
    case Type::Boolean:
        return toNumber(value) != 0 ? u"true"_s : u"false"_s;
    case Type::Number:
        return numberToString(toNumber(value));
    case Type::String:
        return value.typeId() == QMetaType::QJsonValue ? value.toJsonValue().toString()
                                                       : value.toString();
    case Type::Object:
        break;
    }
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QStringList parts;
        // Items are converted by this same method, nested lists included. Undefined and null items
        // leave an empty place: 1, null, 2 gives "1,,2".
        for (const QVariant &v : value.toList()) {
            const Type t = typeOf(v);
            parts << ((t == Type::Undefined || t == Type::Null) ? QString() : toString(v));
        }
        return parts.join(u',');
    }
    return u"[object Object]"_s;
}

// Reads the number at the start of the text and ignores the rest, where toNumber would refuse:
// "3.9" gives 3 and "0x1F" gives 31. Text that starts with no digit gives NaN.
double JsRules::parseInt(const QVariant &value)
{
    const QString text = toString(value);
    QStringView s = text;
    qsizetype i = 0;
    while (i < s.size() && isJsWhiteSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    int radix = 10;
    if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        radix = 16;
        i += 2;
    }
    const double v = parseRadixDigits(s.mid(i), radix, false);
    if (std::isnan(v))
        return v;
    return negative ? -v : v;
}

// Null, booleans and empty text pass as well, since they convert to 0 or 1.
bool JsRules::readsAsNumber(const QVariant &value)
{
    return !std::isnan(toNumber(value));
}

// A leading number is enough, so "3rd" counts as a literal too.
bool JsRules::isLiteralToken(const QString &token)
{
    return !std::isnan(parseInt(token));
}

// Types must match first, so 1 and "1" differ, while an int 1 equals a double 1.0. NaN does not
// equal itself.
bool JsRules::strictEquals(const QVariant &a, const QVariant &b)
{
    const Type ta = typeOf(a);
    const Type tb = typeOf(b);
    if (ta != tb)
        return false;
    switch (ta) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Boolean:
    case Type::Number:
        return toNumber(a) == toNumber(b);
    case Type::String:
        return toString(a) == toString(b);
    case Type::Object:
        return a == b;
    }
    return false;
}

// Answers 1 for true, 0 for false and -1 when either side is no number. Two texts compare
// character by character, so "10" is less than "9"; as soon as one side is a number both are read
// as numbers, and "10" is not less than 9.
int JsRules::compareLess(const QVariant &a, const QVariant &b, bool orEqual)
{
    const auto primitive = [](const QVariant &v) {
        return typeOf(v) == Type::Object ? QVariant(toString(v)) : v;
    };
    const QVariant pa = primitive(a);
    const QVariant pb = primitive(b);
    if (typeOf(pa) == Type::String && typeOf(pb) == Type::String) {
        const int c = QString::compare(toString(pa), toString(pb), Qt::CaseSensitive);
        return orEqual ? (c <= 0) : (c < 0);
    }
    const double x = toNumber(pa);
    const double y = toNumber(pb);
    if (std::isnan(x) || std::isnan(y))
        return -1;
    return orEqual ? (x <= y) : (x < y);
}

bool JsRules::lessThan(const QVariant &a, const QVariant &b)
{
    // Comparing with 1 turns the -1 into false. Negating lessThan therefore does not give
    // lessOrEqual with the sides swapped: with NaN both are false.
    return compareLess(a, b, false) == 1;
}

bool JsRules::lessOrEqual(const QVariant &a, const QVariant &b)
{
    return compareLess(a, b, true) == 1;
}

QVariant JsRules::number(double value)
{
    // Whole values that fit become an int. Negative zero stays a double because an int would lose
    // its sign; NaN fails the first test and infinity the second.
    if (value == std::trunc(value) && std::fabs(value) < 2147483647.0 && !(value == 0 && std::signbit(value)))
        return QVariant(int(value));
    return QVariant(value);
}

} // namespace plunio
