/*
 * Keeps the ordered parameter names of one function and checks them against the program's
 * variables. The view toggles letters one by one, or the opener loads an existing function's names
 * at once. The variables are read afresh on each query, so the offered letters and canSubmit
 * follow the program while the popup is open.
 */
#include "popups/parameternames.h"

#include "popups/popupsources.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

ParameterNames::ParameterNames(const PopupSources *sources, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
{
    // Without this the view would keep stale letters and a stale canSubmit, as both depend on the
    // variables.
    if (m_sources)
        connect(m_sources, &PopupSources::variablesChanged, this, &ParameterNames::changed);
}

QVariantList ParameterNames::parameters() const
{
    QVariantList rows;
    for (const QString &name : m_names)
        rows << QVariantMap{{u"name"_s, name}};
    return rows;
}

QVariantList ParameterNames::tutorialParameters() const
{
    return m_names.isEmpty() ? QVariantList{QVariantMap{{u"name"_s, u"n"_s}}} : parameters();
}

bool ParameterNames::isVariable(const QString &letter) const
{
    return m_sources && m_sources->variables().contains(letter);
}

QStringList ParameterNames::letters() const
{
    QStringList result = m_sources ? m_sources->lettersToAdd() : QStringList();
    for (const QString &name : m_names) {
        // A chosen name that has since become a variable is missing from lettersToAdd; adding it
        // keeps its button, so it can still be taken back.
        if (!result.contains(name))
            result << name;
    }
    std::sort(result.begin(), result.end());
    return result;
}

void ParameterNames::setEditing(bool on)
{
    m_isEditing = on;
    emit changed();
}

void ParameterNames::setEditingItemIndex(int index)
{
    m_editingIndex = index;
    emit changed();
}

bool ParameterNames::canSubmit() const
{
    return std::none_of(m_names.begin(), m_names.end(), [this](const QString &n) { return isVariable(n); });
}

bool ParameterNames::toggle(const QString &letter)
{
    // Checked before the variable test, so a name that became a variable can still be removed.
    if (m_names.contains(letter)) {
        m_names.removeAll(letter);
        emit changed();
        return false;
    }
    if (letter.size() != 1 || !letter.at(0).isLower() || isVariable(letter))
        return false;
    if (m_names.size() >= maximumParameters()) {
        emit maximumReached();
        return false;
    }
    m_names << letter;
    emit changed();
    return true;
}

void ParameterNames::setEditedParameters(const QString &names)
{
    m_names.clear();
    // Duplicates and names past the fourth are dropped: "a b a c d e" gives a, b, c, d. Variables
    // are let in here and then hold back canSubmit.
    for (const QString &name : names.split(u' ', Qt::SkipEmptyParts)) {
        if (!m_names.contains(name) && m_names.size() < maximumParameters())
            m_names << name;
    }
    emit changed();
}

void ParameterNames::clear()
{
    m_names.clear();
    emit changed();
}

void ParameterNames::reset()
{
    m_names.clear();
    m_isEditing = false;
    m_editingIndex = -1;
    emit changed();
}

} // namespace plunio
