#pragma once

#include "engine/valuescope.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <optional>

namespace plunio {

// The value language of variable blocks: a single token, or "A op B" with +, -, * or /.
// Both sides are read as integers ("3.7" counts as 3); "/" divides exactly (7 / 2 is 3.5).
class ExpressionParser
{
public:
    // The value of the text over the values; nullopt with *error when the operator is unknown
    // or the text divides by zero. A side that is not a number gives NaN (no failure); a text
    // of two or four and more tokens gives no value (an invalid QVariant).
    static std::optional<QVariant> evaluate(const QString &text, const ValueScope &values,
                                            QString *error = nullptr);
};

} // namespace plunio
