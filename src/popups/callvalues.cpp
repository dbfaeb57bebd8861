/*
 * Holds a working copy of one parameter's value and writes it back to its row after each accepted
 * key or variable. init() builds the rows and picks the first, the edits then act on the picked
 * row, and saveParamsToBlock() returns the rows in the form init() reads. canSubmit() is worked
 * out anew at each call, so a change in the program's variables can alter it.
 */
#include "popups/callvalues.h"

#include "popups/numberentry.h"
#include "popups/popupsources.h"

using namespace Qt::StringLiterals;

namespace plunio {

CallValues::CallValues(const PopupSources *sources, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
{
    if (m_sources)
        connect(m_sources, &PopupSources::variablesChanged, this, &CallValues::changed);
}

QVariantList CallValues::parameters() const
{
    QVariantList rows;
    for (const Parameter &p : m_parameters)
        rows << QVariantMap{{u"name"_s, p.name}, {u"value"_s, p.value}};
    return rows;
}

bool CallValues::isValidValue(const QString &value) const
{
    // A number is judged by its length alone and never looked up as a variable, so "123" fails.
    if (NumberEntry::isNumber(value))
        return value.size() <= maximumDigitsCount();
    return m_sources && m_sources->valueNames().contains(value);
}

bool CallValues::canSubmit() const
{
    for (const Parameter &p : m_parameters) {
        if (!isValidValue(p.value))
            return false;
    }
    return true;
}

void CallValues::init(const QString &names, const QVariantList &paramValues)
{
    m_parameters.clear();
    const QStringList list = names.split(u' ', Qt::SkipEmptyParts);
    // Row i takes stored element i + 1. A stored list that is too short leaves the remaining
    // values empty.
    for (int i = 0; i < list.size(); ++i) {
        // Element 0 of the stored values is the text "character".
        const QString value = paramValues.isEmpty() ? QString()
                                                    : paramValues.value(i + 1).toMap().value(u"value"_s).toString();
        m_parameters.append({list.at(i), value});
    }
    // Without parameters selectParameter() returns early, and -1 then keeps store() from writing
    // to a row.
    m_selected = -1;
    selectParameter(0);
    emit changed();
}

void CallValues::selectParameter(int index)
{
    if (index < 0 || index >= m_parameters.size())
        return;
    // The first digit for a parameter replaces the value it shows, as in the count popups.
    m_firstEdit = true;
    m_selected = index;
    m_selectedName = m_parameters.at(index).name;
    m_value = m_parameters.at(index).value;
    emit changed();
}

void CallValues::store()
{
    if (m_selected >= 0 && m_selected < m_parameters.size())
        m_parameters[m_selected].value = m_value;
}

void CallValues::pressDigit(const QString &digit)
{
    if (digit.size() != 1 || !digit.at(0).isDigit())
        return;
    m_value = NumberEntry::typeDigit(m_value, digit, m_firstEdit);
    store();
    emit changed();
}

void CallValues::chooseVariable(const QString &name)
{
    if (!m_sources || !m_sources->valueNames().contains(name))
        return;
    m_value = name;
    store();
    emit changed();
}

void CallValues::showPage(int page)
{
    if (page != 0 && page != 1)
        return;
    m_page = page;
    emit changed();
}

void CallValues::reset()
{
    // m_selected is kept, so the next digit still lands in the row that was being edited.
    for (Parameter &p : m_parameters)
        p.value.clear();
    m_selectedName.clear();
    m_value.clear();
    m_page = 0;
    emit changed();
}

QVariantList CallValues::saveParamsToBlock() const
{
    QVariantList list{u"character"_s};
    list += parameters();
    return list;
}

} // namespace plunio
