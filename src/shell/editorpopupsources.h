/*
 * Puts the editor controller behind the interface the popups read. Questions go down through const
 * overrides, and changes come back as the base class's signals.
 */
#pragma once

#include "popups/popupsources.h"

#include <functional>

namespace plunio {

class EditorController;

// The popups read the editor controller's lists and item table.
class EditorPopupSources : public PopupSources
{
    Q_OBJECT
public:
    // isEditMode: the level editor is open (every item is offered); announce editModeChanged().
    EditorPopupSources(const EditorController &editor, std::function<bool()> isEditMode, QObject *parent);
    // The callback cannot report a change by itself, so this must be called after the mode has
    // switched; otherwise listeners keep the former mode's items.
    void editModeChanged() { emit itemsChanged(); }

    QStringList variables() const override;
    QStringList valueNames() const override;
    QVariantList itemData(const QString &name) const override;
    QStringList itemDirections(const QString &item) const override;
    QVariantMap eventRow(int index) const override;
    QStringList gameDirections() const override;
    QStringList pushDirections() const override;
    QStringList envelopes() const override;
    QStringList notes() const override;
    QStringList heroes() const override;
    QStringList collisionItems() const override;
    QStringList usableItems() const override;
    QStringList conditionItems() const override;
    QVariantList directionNameAndIcon(const QString &direction) const override;
    QString functionName(int row) const override;

private:
    // Not owned: the controller must exist whenever a lookup is made.
    const EditorController &m_editor;
    // Asked at each lookup, so the mode is never stored here; empty counts as not editing.
    std::function<bool()> m_isEditMode;
};

} // namespace plunio
