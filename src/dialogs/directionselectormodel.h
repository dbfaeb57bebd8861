#pragma once

#include "dialogs/plaindialog.h"

#include <QtCore/QVariantList>

namespace plunio {

// The direction selector: RIGHT 0, BOTTOM 1, LEFT 2, TOP 3, CENTER 5. OK answers the chosen
// number, -1 while none is chosen (as at first).
class DirectionSelectorModel : public PlainDialog
{
    Q_OBJECT
    // Rows {name, value} in the order above.
    Q_PROPERTY(QVariantList directions READ directions CONSTANT)
    // The chosen number or -1; a number not in the list is ignored.
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY valueChanged)
public:
    using PlainDialog::PlainDialog;

    static QVariantList directions();
    int current() const { return m_current; }
    void setCurrent(int current);
    QVariant value() const override { return m_current; }

private:
    int m_current = -1;
};

} // namespace plunio
