#pragma once

#include "engine/valuescope.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <optional>

namespace plunio {

// The condition language of if, if-else and while blocks: "A op B", three tokens separated by
// single spaces (further tokens are ignored). Names are looked up in the values the block sees;
// item names stand for the hero's count of the item; field names for what the hero's
// neighbouring fields hold.
class ConditionParser
{
public:
    struct Comparison {
        QString left;
        QString op;
        QString right;
    };

    // Builds the test; nullopt and *error set when the text has fewer than three tokens or an
    // operator outside ==, !=, >, >=, <, <=.
    static std::optional<Comparison> compile(const QString &text, QString *error = nullptr);
    static bool evaluate(const Comparison &comparison, const ValueScope &values);
    // compile() and evaluate() in one; nullopt with *error when the text cannot be built.
    static std::optional<bool> test(const QString &text, const ValueScope &values, QString *error = nullptr);

    // The value of one token: a number text gives its integer; a name its value; a name without
    // value gives "main" for "character", -1 for an item count, the name itself otherwise; a
    // field name gives what the current hero's field of that name holds.
    static QVariant lookup(const QString &name, const ValueScope &values);

    static const QStringList &itemValues();
    static const QStringList &fieldNames();
    static bool isItemName(const QString &name);
    static bool isFieldName(const QString &name);
    // Whether the part of name before its last "_" is an item name ("PLANT_b1").
    static bool isItemCountName(const QString &name);
};

} // namespace plunio
