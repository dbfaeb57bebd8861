#pragma once

#include "dialogs/plaindialog.h"

#include <QtCore/QVariantList>

namespace plunio {

// The item selector: the board's useful items; OK answers the current entry's `item`. With no
// entries there is nothing to answer and OK does nothing.
class ItemSelectorModel : public PlainDialog
{
    Q_OBJECT
    // Rows {item, image} (image: a picture of the theme's modificators folder).
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    // Index of the current entry (0 after setEntries, -1 while there are none).
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY valueChanged)
public:
    using PlainDialog::PlainDialog;

    QVariantList entries() const { return m_entries; }
    // Replaces the entries; the first becomes current.
    Q_INVOKABLE void setEntries(const QVariantList &entries);
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    QVariant value() const override;
    bool canAccept() const override { return m_current >= 0; }

signals:
    void entriesChanged();

private:
    QVariantList m_entries;
    int m_current = -1;
};

} // namespace plunio
