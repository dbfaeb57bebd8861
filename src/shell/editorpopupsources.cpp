/*
 * Answers the popups' questions about block parameters by asking the editor controller afresh at
 * each call. No answer is kept here, so a change needs only a signal that makes the popups ask
 * again. The usable and condition items also depend on the edit-mode callback; the fixed lists
 * come from static functions of the controller.
 */
#include "shell/editorpopupsources.h"

#include "board/recordlistmodel.h"
#include "editor/editorcontroller.h"

namespace plunio {

EditorPopupSources::EditorPopupSources(const EditorController &editor, std::function<bool()> isEditMode,
                                       QObject *parent)
    : PopupSources(parent)
    , m_editor(editor)
    , m_isEditMode(std::move(isEditMode))
{
    // Signal to signal: the controller's change goes straight out as the base class's signal, so
    // listeners need to know only PopupSources.
    connect(&editor, &EditorController::valueNamesChanged, this, &PopupSources::variablesChanged);
    connect(&editor, &EditorController::itemsChanged, this, &PopupSources::itemsChanged);
}


QStringList EditorPopupSources::variables() const { return m_editor.availableVariables(); }
QStringList EditorPopupSources::valueNames() const { return m_editor.availableValueNames(); }
// A value that cannot be turned into a list comes out as an empty one.
QVariantList EditorPopupSources::itemData(const QString &name) const { return m_editor.getItemData(name).toList(); }
QStringList EditorPopupSources::itemDirections(const QString &item) const
{
    return m_editor.getAvailableGameDirections(item).toStringList();
}
QVariantMap EditorPopupSources::eventRow(int index) const { return m_editor.events()->get(index); }
QStringList EditorPopupSources::gameDirections() const { return EditorController::availableGameDirections(); }
QStringList EditorPopupSources::pushDirections() const { return EditorController::pushActionDirections(); }
QStringList EditorPopupSources::envelopes() const { return EditorController::availableEnvelope(); }
QStringList EditorPopupSources::notes() const { return EditorController::availableNoteItems(); }
QStringList EditorPopupSources::heroes() const { return EditorController::availableHero(); }
QStringList EditorPopupSources::collisionItems() const { return EditorController::availableInvertoryItems(); }
QStringList EditorPopupSources::usableItems() const
{
    // The callback is tested before it is called, because calling an empty std::function throws.
    // With no callback, or one that returns false, this controller's own list is given; with true,
    // the static edit-mode list.
    return m_isEditMode && m_isEditMode() ? EditorController::usableInvertoryItemsEditMode() : m_editor.usableItems();
}
QStringList EditorPopupSources::conditionItems() const
{
    return m_isEditMode && m_isEditMode() ? EditorController::availableConditionItemsEditMode()
                                          : m_editor.conditionItems();
}
QString EditorPopupSources::functionName(int row) const
{
    // A row without this key gives an empty name.
    return m_editor.functions()->get(row).value(QStringLiteral("mSubname")).toString();
}
QVariantList EditorPopupSources::directionNameAndIcon(const QString &direction) const
{
    return m_editor.getDirectionNameAndIcon(direction);
}

} // namespace plunio
