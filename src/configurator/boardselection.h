#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariantList>

namespace plunio {

// The selection of the board selection dialog, through which the editor's dialogs pick fields:
// several fields (a click adds a field or takes it out again; sorted or in click order) or a
// single one (a click makes it the only one; field 0 until a click). An opening starts from
// nothing, so no pick of an earlier opening is ever answered.
class BoardSelection : public QObject
{
    Q_OBJECT
    // The selected field indices, in the order answered.
    Q_PROPERTY(QVariantList selection READ selection NOTIFY selectionChanged)
    // A dialog is choosing (between begin and finish).
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    enum class Mode { Sorted, ClickOrder, Single };
    Q_ENUM(Mode)

    explicit BoardSelection(QObject *parent = nullptr);

    QVariantList selection() const;
    QList<int> indices() const { return m_selected; }
    bool isOpen() const { return m_open; }
    Q_INVOKABLE bool isSelected(int index) const { return m_selected.contains(index); }

    // Starts a choice: several fields, sorted or in click order, or a single field.
    Q_INVOKABLE void beginMany(bool shouldSort);
    Q_INVOKABLE void beginOne();
    Q_INVOKABLE void click(int index);
    // Ends the choice: the selection as the dialog answers it (a list, or the one index), then
    // nothing is selected.
    Q_INVOKABLE QVariant finish();
    // Ends the choice with no answer.
    Q_INVOKABLE void cancel();

signals:
    void selectionChanged();
    void openChanged();

private:
    void setOpen(bool open);

    Mode m_mode = Mode::Sorted;
    QList<int> m_selected;
    bool m_open = false;
};

} // namespace plunio
