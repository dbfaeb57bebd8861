#include "popups/variablechoice.h"

#include "game/editorcontroller.h"

namespace plunio {

VariableChoice::VariableChoice(const EditorController *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    if (m_editor)
        connect(m_editor, &EditorController::variablesChanged, this, &VariableChoice::changed);
}

QStringList VariableChoice::letters() const
{
    return m_editor ? m_editor->availableVariablesToAdd() : QStringList();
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
