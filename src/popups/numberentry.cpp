#include "popups/numberentry.h"

using namespace Qt::StringLiterals;

namespace plunio {

void NumberEntry::pressDigit(const QString &digit)
{
    if (digit.size() != 1 || !digit.at(0).isDigit())
        return;
    if (m_value.size() < maximumDigitsCount()) {
        if (m_firstEdit) {
            m_firstEdit = false;
            m_value = digit;
        } else {
            m_value += digit;
        }
    } else {
        // A third digit (or the first on a shown two-digit count) starts a new count, which
        // the next digit extends.
        m_value = digit;
        m_firstEdit = false;
    }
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
