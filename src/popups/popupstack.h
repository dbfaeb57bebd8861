#pragma once

#include "popups/popupheading.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace plunio {

// Which block-parameter popups and confirmations are open, the last one opened on top, and what
// each shows on its title bar. The editor opens and closes them; the popup layer draws what is
// open here, and a screen asks anyOpen whether something lies over it (published as
// `popupStack`).
class PopupStack : public QObject
{
    Q_OBJECT
    // Whether any popup or confirmation is open.
    Q_PROPERTY(bool anyOpen READ anyOpen NOTIFY openChanged)
    // The open popups (Popup values), the oldest first.
    Q_PROPERTY(QList<int> open READ openList NOTIFY openChanged)
    // The popup on top, None while none is open.
    Q_PROPERTY(plunio::PopupStack::Popup top READ top NOTIFY openChanged)
    // Every popup and confirmation (Popup values but None), in the order the layer stacks them.
    Q_PROPERTY(QList<int> kinds READ kinds CONSTANT)
public:
    enum class Popup {
        None,
        // Block values.
        Number,
        Condition,
        Variable,
        VariableValue,
        Use,
        SendStuff,
        Energy,
        Push,
        Send,
        Note,
        FunctionCall,
        // Programs and functions.
        FunctionParameters,
        Event,
        Receive,
        Collision,
        // Confirmations and notices.
        DeleteCode,
        DeleteEvent,
        DeleteFunction,
        DeleteFunctionError,
        EmptyBlock,
    };
    Q_ENUM(Popup)

    using QObject::QObject;

    bool anyOpen() const { return !m_open.isEmpty(); }
    QList<int> openList() const;
    Popup top() const { return m_open.isEmpty() ? Popup::None : m_open.last().popup; }
    bool isOpen(Popup popup) const { return indexOf(popup) >= 0; }
    // The heading and the arguments the popup was opened with (empty when it is not open).
    PopupHeading heading(Popup popup) const;
    QVariantMap arguments(Popup popup) const;

    // Opens the popup on top with its heading and arguments ({block, editing} of a block's
    // popup, {index, id, edit, switchState, parameters} of a list popup); an open one moves to
    // the top with the new ones. None is ignored.
    void show(Popup popup, const PopupHeading &heading = {}, const QVariantMap &arguments = {});
    // Closes the popup; nothing happens when it is not open.
    void close(Popup popup);
    // Closes every popup, the top one first, without an answer.
    Q_INVOKABLE void closeAll();
    // The view's own opening of a notice that needs no answer handled elsewhere (the empty-block
    // notice), and its Cancel or close of any popup.
    Q_INVOKABLE void showNotice(plunio::PopupStack::Popup popup, const QVariantMap &arguments = {})
    {
        show(popup, {}, arguments);
    }
    Q_INVOKABLE void dismiss(plunio::PopupStack::Popup popup) { close(popup); }

    // The object name of the popup's place in the popup layer ("popupNumberLoader", ...), which
    // the tutorial and the screens name; "" for None.
    Q_INVOKABLE static QString slotName(plunio::PopupStack::Popup popup);
    // The document the popup layer makes the popup from, beside the layer's own
    // ("PopupNumber.qml", ...); "" for None.
    Q_INVOKABLE static QString document(plunio::PopupStack::Popup popup);
    // Whether the popup is a confirmation or notice (drawn by ConfirmationView, with no entry
    // rules), not a block-parameter popup.
    Q_INVOKABLE static bool isConfirmation(plunio::PopupStack::Popup popup);
    static QList<int> kinds();

signals:
    void openChanged();
    // Raised after the popup was put on top (it is open by then).
    void opened(plunio::PopupStack::Popup popup, const plunio::PopupHeading &heading, const QVariantMap &arguments);
    // Raised after the popup was closed.
    void closed(plunio::PopupStack::Popup popup);

private:
    struct Entry {
        Popup popup;
        PopupHeading heading;
        QVariantMap arguments;
    };
    qsizetype indexOf(Popup popup) const;

    QList<Entry> m_open;
};

} // namespace plunio
