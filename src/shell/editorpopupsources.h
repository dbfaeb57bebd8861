#pragma once

#include "popups/popupsources.h"

namespace plunio {

class EditorController;

// The popups read the editor controller's lists and item table.
class EditorPopupSources : public PopupSources
{
    Q_OBJECT
public:
    EditorPopupSources(const EditorController &editor, QObject *parent);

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

private:
    const EditorController &m_editor;
};

} // namespace plunio
