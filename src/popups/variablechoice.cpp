/*
 * Offers letters read afresh from the popup sources and remembers one pick; picks, resets and
 * source changes share one signal.
 */
#include "popups/variablechoice.h"

#include "popups/popupsources.h"

namespace plunio {

VariableChoice::VariableChoice(const PopupSources *sources, QObject *parent)
    : QObject(parent)
    , m_sources(sources)
{
    // A picked letter that has since become a variable stays stored, but canSubmit() turns false.
    if (m_sources)
        connect(m_sources, &PopupSources::variablesChanged, this, &VariableChoice::changed);
}

QStringList VariableChoice::letters() const
{
    return m_sources ? m_sources->lettersToAdd() : QStringList();
}

void VariableChoice::choose(const QString &letter)
{
    if (!letters().contains(letter))
        return;
    m_letter = letter;
    emit changed();
}

void VariableChoice::reset()
{
    m_letter.clear();
    emit changed();
}

} // namespace plunio
