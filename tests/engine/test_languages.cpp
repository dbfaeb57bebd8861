// The condition and value languages, with the script-engine conversions they rely on.
#include "engine/conditionparser.h"
#include "engine/expressionparser.h"
#include "engine/jsrules.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

#include <cmath>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

// "name=value;..." with numbers as numbers, true/false as booleans, {} as a record, "quoted"
// as a text and "@name" for a context entry.
void parseValues(const QString &text, QVariantMap &context, QVariantMap &globals)
{
    // An empty text yields no pairs, so both maps stay empty, which is what the rows about missing
    // values rely on. The split takes every semicolon, quoted or not, so a value cannot contain
    // one.
    for (const QString &pair : text.split(u';', Qt::SkipEmptyParts)) {
        // Only the first equals sign separates name from value, so a value may hold further ones.
        const qsizetype eq = pair.indexOf(u'=');
        QString name = pair.left(eq);
        const QString raw = pair.mid(eq + 1);
        QVariant value;
        bool isNumber = false;
        // The flag, not the result, tells whether the text was a whole number: toInt also returns
        // 0 on failure. An unquoted 3.7 fails here and ends up as a text.
        const int n = raw.toInt(&isNumber);
        // The quoted form is tried before the number, so that "3" in quotes stays a text while a
        // bare 3 becomes an int. The rows on numeric texts depend on this difference.
        if (raw == u"{}")
            value = QVariantMap{{u"type"_s, u"OUT_OF_BOARD"_s}};
        else if (raw == u"true" || raw == u"false")
            value = raw == u"true";
        else if (raw.startsWith(u'"'))
            value = raw.mid(1, raw.size() - 2);
        else
            value = isNumber ? QVariant(n) : QVariant(raw);
        // The marker is cut off before storing, so @x=1;x=2 puts the same name x into both maps
        // and lets a row show which one is read first.
        if (name.startsWith(u'@'))
            context.insert(name.mid(1), value);
        else
            globals.insert(name, value);
    }
}

// The context and the globals a "name=value;..." text gives, and the scope reading them.
struct Values {
    // Both maps are declared below but are already constructed when this body runs, so they can be
    // filled here.
    explicit Values(const QString &text) { parseValues(text, context, globals); }
    // The scope gets pointers to the two maps of this object, so the object has to outlive each
    // scope it hands out. The tests keep it in a local for that reason.
    ValueScope scope() const { return ValueScope(&context, &globals); }
    QVariantMap context;
    QVariantMap globals;
};

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// added there. scriptConversions has no such partner and loops over its own table.
class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void conditions_data();
    void conditions();
    void notEqualIsTheNegationOfEqual_data();
    void notEqualIsTheNegationOfEqual();
    void values_data();
    void values();
    void scriptConversions();
};

void TestLanguages::conditions_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("values");
    // One column serves both outcomes: a condition that parses gives exactly true or false, any
    // other text is looked for inside the error message.
    QTest::addColumn<QString>("expected"); // "true", "false" or a part of the error

    // Without a character in the context the field is read for main, so FIELD_TOP finds
    // FIELD_TOP_main. PLANT has no count here and is compared as a name.
    QTest::newRow("a plant lies above the hero") << u"PLANT == FIELD_TOP"_s << u"FIELD_TOP_main=PLANT"_s << u"true"_s;
    // The edge is published as a record instead of an item name, and a record equals no item.
    QTest::newRow("above the edge of the board") << u"PLANT == FIELD_TOP"_s << u"FIELD_TOP_main={}"_s << u"false"_s;
    QTest::newRow("nothing published yet") << u"PLANT == FIELD_TOP"_s << QString() << u"false"_s;
    // With character set to b1 the lookup goes to FIELD_TOP_b1. That entry is absent, and the
    // value published for main must not be used in its place.
    QTest::newRow("field of the hero b1") << u"PLANT == FIELD_TOP"_s << u"@character=b1;FIELD_TOP_main=PLANT"_s << u"false"_s;
    QTest::newRow("field of the hero b1 holds it") << u"PLANT == FIELD_TOP"_s << u"@character=b1;FIELD_TOP_b1=PLANT"_s << u"true"_s;
    QTest::newRow("no plant on the left (while)") << u"PLANT != FIELD_LEFT"_s << u"FIELD_LEFT_main=STONE"_s << u"true"_s;
    // Against a number the same word PLANT stands for a count, taken from PLANT_main.
    QTest::newRow("hero holds exactly two plants") << u"PLANT == 2"_s << u"PLANT_main=2"_s << u"true"_s;
    QTest::newRow("no count of plants recorded") << u"PLANT == 2"_s << QString() << u"false"_s;
    // A missing count is -1 and not 0, so a test for fewer than zero tells never recorded from
    // recorded as none.
    QTest::newRow("no count reads as -1") << u"PLANT < 0"_s << QString() << u"true"_s;
    QTest::newRow("b1 never held a red key") << u"KEY_RED_b1 > 0"_s << QString() << u"false"_s;
    QTest::newRow("b1 holds a red key") << u"KEY_RED_b1 > 0"_s << u"KEY_RED_b1=1"_s << u"true"_s;
    QTest::newRow("inventory empty (while)") << u"NOTE_1_main <= 0"_s << u"NOTE_1_main=0"_s << u"true"_s;
    QTest::newRow("text 3 equals 3") << u"x == 3"_s << u"@x=\"3\""_s << u"true"_s;
    QTest::newRow("text 3 does not differ from 3") << u"x != 3"_s << u"@x=\"3\""_s << u"false"_s;
    QTest::newRow("number 3 does not differ from 3") << u"x != 3"_s << u"@x=3"_s << u"false"_s;
    QTest::newRow("3.7 reads as 3") << u"x == 3"_s << u"@x=\"3.7\""_s << u"true"_s;
    QTest::newRow("context wins over a global") << u"x == 1"_s << u"@x=1;x=2"_s << u"true"_s;
    // Only the first three tokens decide: 1 < 2 holds, and the words after it cause no error.
    QTest::newRow("a fourth token is ignored") << u"1 < 2 and more"_s << QString() << u"true"_s;
    QTest::newRow("texts compare by letters") << u"abc < abd"_s << QString() << u"true"_s;
    // A word has no numeric value, so each ordering against a number fails. This row and the next
    // show that > and <= can both be false, unlike == and !=, which stay opposites.
    QTest::newRow("a word against a number") << u"abc > 2"_s << QString() << u"false"_s;
    QTest::newRow("a word against a number, other way") << u"abc <= 2"_s << QString() << u"false"_s;
    QTest::newRow("negative numbers") << u"-2 < -1"_s << QString() << u"true"_s;
    QTest::newRow("unset name stands for itself") << u"y == y"_s << QString() << u"true"_s;
    QTest::newRow("operator =") << u"x = 1"_s << QString() << u"unknown operator"_s;
    QTest::newRow("operator =>") << u"x => 1"_s << QString() << u"unknown operator"_s;
    // The text is cut at single spaces, so the second space leaves an empty token where the
    // operator is expected.
    QTest::newRow("two spaces") << u"x  == 1"_s << QString() << u"unknown operator"_s;
    // Too few tokens is a different error from a bad operator, and it is reported even though the
    // operator itself is valid.
    QTest::newRow("only two tokens") << u"x =="_s << QString() << u"not of the form"_s;
}

void TestLanguages::conditions()
{
    QFETCH(QString, condition);
    QFETCH(QString, values);
    QFETCH(QString, expected);
    const Values given(values);
    QString error;
    const auto result = ConditionParser::test(condition, given.scope(), &error);
    // A result is dereferenced only when there is one. A row that expects an error but gets a
    // result still fails, because true or false is then compared with the error text.
    if (result)
        QCOMPARE(*result ? u"true"_s : u"false"_s, expected);
    else
        QVERIFY2(error.contains(expected), qPrintable(error));
}

void TestLanguages::notEqualIsTheNegationOfEqual_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("values");
    // Holds the answer of ==; the test expects != to give the opposite in each row, including
    // those where the operands cannot be compared as numbers.
    QTest::addColumn<bool>("equal");

    QTest::newRow("two equal numbers") << u"3"_s << u"3"_s << QString() << true;
    QTest::newRow("two different numbers") << u"3"_s << u"4"_s << QString() << false;
    QTest::newRow("a number variable and its number") << u"x"_s << u"3"_s << u"@x=3"_s << true;
    QTest::newRow("a numeric text and its number") << u"x"_s << u"3"_s << u"@x=\"3\""_s << true;
    QTest::newRow("a numeric text and another number") << u"x"_s << u"2"_s << u"@x=\"3\""_s << false;
    QTest::newRow("a text with a fraction and its whole part") << u"x"_s << u"3"_s << u"@x=\"3.7\""_s << true;
    // Both texts parse to the integer 3, so they are equal although their letters differ.
    QTest::newRow("two numeric texts") << u"x"_s << u"y"_s << u"@x=\"3\";@y=\"03\""_s << true;
    QTest::newRow("a word and a number") << u"x"_s << u"3"_s << u"@x=abc"_s << false;
    QTest::newRow("two equal words") << u"x"_s << u"y"_s << u"@x=abc;@y=abc"_s << true;
    QTest::newRow("two different words") << u"x"_s << u"y"_s << u"@x=abc;@y=abd"_s << false;
    // A boolean's integer parse is not a number, so it equals nothing.
    QTest::newRow("a boolean and 1") << u"x"_s << u"1"_s << u"@x=true"_s << false;
    // Even false against false is unequal, and != therefore answers true for two identical
    // booleans.
    QTest::newRow("two booleans") << u"x"_s << u"y"_s << u"@x=false;@y=false"_s << false;
    QTest::newRow("a missing variable and a number") << u"z"_s << u"2"_s << QString() << false;
    QTest::newRow("a missing variable and itself") << u"z"_s << u"z"_s << QString() << true;
    // The missing z reads as the text z, which is also the value of y.
    QTest::newRow("a missing variable and its name as a text") << u"z"_s << u"y"_s << u"@y=z"_s << true;
    QTest::newRow("an item count and a number") << u"PLANT"_s << u"2"_s << u"PLANT_main=2"_s << true;
    QTest::newRow("an item never held and a number") << u"PLANT"_s << u"2"_s << QString() << false;
    QTest::newRow("an item on the field to the left") << u"PLANT"_s << u"FIELD_LEFT"_s << u"FIELD_LEFT_main=PLANT"_s << true;
    QTest::newRow("another item on the field to the left") << u"PLANT"_s << u"FIELD_LEFT"_s << u"FIELD_LEFT_main=STONE"_s << false;
    QTest::newRow("the edge of the board on the left") << u"PLANT"_s << u"FIELD_LEFT"_s << u"FIELD_LEFT_main={}"_s << false;
}

void TestLanguages::notEqualIsTheNegationOfEqual()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, values);
    QFETCH(bool, equal);
    const Values given(values);
    const auto same = ConditionParser::test(left + u" == "_s + right, given.scope());
    const auto differ = ConditionParser::test(left + u" != "_s + right, given.scope());
    // Stops the test if either form failed to parse, so the dereferences below are reached only
    // with two results.
    QVERIFY(same && differ);
    QCOMPARE(*same, equal);
    QCOMPARE(*differ, !equal);
}

void TestLanguages::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("expected"); // JSON of the value, "NaN", "undefined" or error:<part>

    // A single token is looked up but not converted, so 3 comes back as a text. Numbers arise only
    // from an operator or from a stored number.
    QTest::newRow("a literal stays a text") << u"3"_s << QString() << u"\"3\""_s;
    QTest::newRow("a name gives its value") << u"x"_s << u"@x=4"_s << u"4"_s;
    QTest::newRow("an unset name gives itself") << u"x"_s << QString() << u"\"x\""_s;
    QTest::newRow("character unset is main") << u"character"_s << QString() << u"\"main\""_s;
    QTest::newRow("an unknown item count is -1") << u"STONE_b2"_s << QString() << u"-1"_s;
    // The plus is arithmetic even for texts: "2" is read as 2 and gives 3, not the joined text 21.
    QTest::newRow("adding one") << u"x + 1"_s << u"@x=\"2\""_s << u"3"_s;
    // The unset x stands for the word x, whose integer parse is NaN, and the sum carries it on.
    // This counts as a value, not as an error.
    QTest::newRow("adding to an unset name") << u"x + 1"_s << QString() << u"NaN"_s;
    QTest::newRow("texts are read as integers") << u"x * 2"_s << u"@x=\"3.7\""_s << u"6"_s;
    // Operands are cut to integers, as in the row above, but the quotient is not: 7 / 2 keeps its
    // half.
    QTest::newRow("division is exact") << u"7 / 2"_s << QString() << u"3.5"_s;
    QTest::newRow("subtracting a global") << u"10 - hp_main"_s << u"hp_main=20"_s << u"-10"_s;
    QTest::newRow("division by zero") << u"5 / x"_s << u"@x=0"_s << u"error:divides by zero"_s;
    QTest::newRow("modulo is no operator") << u"5 % 2"_s << QString() << u"error:unknown operator"_s;
    // Unlike a condition of two tokens, this is no error: the call succeeds and returns an invalid
    // variant.
    QTest::newRow("two tokens give no value") << u"5 +"_s << QString() << u"undefined"_s;
}

void TestLanguages::values()
{
    QFETCH(QString, text);
    QFETCH(QString, values);
    QFETCH(QString, expected);
    const Values given(values);
    QString error;
    const auto value = ExpressionParser::evaluate(text, given.scope(), &error);
    if (expected.startsWith(u"error:")) {
        QVERIFY(!value);
        // The prefix error: has six characters, so mid(6) leaves just the part to look for in the
        // message.
        QVERIFY2(error.contains(expected.mid(6)), qPrintable(error));
        return;
    }
    QVERIFY2(value, qPrintable(error));
    QString actual;
    // Invalid and NaN are sorted out first because JSON has no form for either. Other values are
    // wrapped in a one-element array, written compactly and stripped of the brackets: [4] becomes
    // 4 and ["x"] keeps its quotes, which tells a text from a number.
    if (!value->isValid())
        actual = u"undefined"_s;
    else if (JsRules::typeOf(*value) == JsRules::Type::Number && std::isnan(JsRules::toNumber(*value)))
        actual = u"NaN"_s;
    else
        actual = QString::fromUtf8(QJsonDocument(QJsonArray{QJsonValue::fromVariant(*value)}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    QCOMPARE(actual, expected);
}

void TestLanguages::scriptConversions()
{
    // Each row lists what toNumber, parseInt and toString must give for the same value, in that
    // order after the value.
    struct Row { QVariant value; double number; double integer; QString text; };
    const double nan = std::nan("");
    // The two numeric readings differ on purpose. toNumber needs the whole text to be a number, so
    // -7abc is NaN, while parseInt takes the leading digits and gives -7. parseInt works on the
    // text form: 1e3 stops at the e and gives 1, the number 1e21 is written 1e+21 and also gives
    // 1, and true starts with no digit.
    const QList<Row> rows{
        {u""_s, 0, nan, u""_s},
        {u"  42 "_s, 42, 42, u"  42 "_s},
        {u"3.7"_s, 3.7, 3, u"3.7"_s},
        {u"1e3"_s, 1000, 1, u"1e3"_s},
        {u"0x1F"_s, 31, 31, u"0x1F"_s},
        {u"-7abc"_s, nan, -7, u"-7abc"_s},
        {u"abc"_s, nan, nan, u"abc"_s},
        {3.5, 3.5, 3, u"3.5"_s},
        {1e21, 1e21, 1, u"1e+21"_s},
        {QVariant::fromValue(nullptr), 0, nan, u"null"_s},
        {QVariant(), nan, nan, u"undefined"_s},
        {true, 1, nan, u"true"_s},
        {QVariantMap{{u"a"_s, 1}}, nan, nan, u"[object Object]"_s},
    };
    // NaN is unequal to itself, so a plain == would fail the rows that expect it.
    const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    for (const Row &r : rows) {
        const QByteArray name = JsRules::toString(r.value).toUtf8();
        QVERIFY2(same(JsRules::toNumber(r.value), r.number), name.constData());
        QVERIFY2(same(JsRules::parseInt(r.value), r.integer), name.constData());
        QCOMPARE(JsRules::toString(r.value), r.text);
    }
    // An int and a double count as one number type here, while the next check shows that a text is
    // never converted.
    QVERIFY(JsRules::strictEquals(3, 3.0));
    QVERIFY(!JsRules::strictEquals(u"3"_s, 3));
    QVERIFY(!JsRules::strictEquals(std::nan(""), std::nan("")));
    QVERIFY(JsRules::lessThan(QVariant::fromValue(nullptr), 1)); // null reads as 0
    QVERIFY(!JsRules::lessThan(QVariant(), 1));                  // undefined never compares
    QVERIFY(JsRules::lessThan(u"10"_s, u"9"_s));                  // two texts: by letters
    QVERIFY(!JsRules::lessThan(10, u"9"_s));                      // a number makes it numeric
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "test_languages.moc"
