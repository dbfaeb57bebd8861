/*
 * Keeps the count popup's answer as one text, m_value, which holds either digits or a chosen
 * variable name. Key presses pass through typeDigit, which decides from the text and m_firstEdit
 * whether the digit extends or replaces it. Switching pages and choosing a variable leave
 * m_firstEdit as it was; only a typed digit ends it and only reset restores it.
 */
#include "popups/numberentry.h"

using namespace Qt::StringLiterals;

namespace plunio {

bool NumberEntry::isNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

QString NumberEntry::typeDigit(const QString &value, const QString &digit, bool &firstEdit)
{
    // From a reset "1", typing 4, 2, 7 shows "4", "42", "7".
    const bool extend = !firstEdit && (value.isEmpty() || isNumber(value)) && value.size() < 2;
    // A shown two-digit count is replaced too, and the next digit extends the new one.
    firstEdit = false;
    return extend ? value + digit : digit;
}

void NumberEntry::pressDigit(const QString &digit)
{
    if (digit.size() != 1 || !digit.at(0).isDigit())
        return;
    m_value = typeDigit(m_value, digit, m_firstEdit);
    emit changed();
}

void NumberEntry::chooseVariable(const QString &name)
{
    m_value = name;
    emit changed();
}

void NumberEntry::showNumbers()
{
    m_page = 0;
    m_value = u"1"_s;
    emit changed();
}

void NumberEntry::showVariables()
{
    m_page = 1;
    m_value.clear();
    emit changed();
}

void NumberEntry::init(const QString &blockText, bool editing)
{
    if (!editing)
        return;
    m_value = blockText;
    emit changed();
}

void NumberEntry::reset()
{
    m_value = u"1"_s;
    m_firstEdit = true;
    m_page = 0;
    emit changed();
}

} // namespace plunio
