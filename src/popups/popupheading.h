#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// What a popup shows above its content: the title bar (colour, caption, icon) and the header
// line. Texts are translation keys; the view looks them up and puts a subject after its key's
// text (a call's function name after the caption, a variable's name after the header).
struct PopupHeading
{
    Q_GADGET
    // The title bar's colour, resolved ("#0E4472").
    Q_PROPERTY(QString titleColor MEMBER titleColor)
    // The caption's key and the text after it ("" for none).
    Q_PROPERTY(QString titleKey MEMBER titleKey)
    Q_PROPERTY(QString titleSubject MEMBER titleSubject)
    // The picture before the caption, or the text in its place (a call's name); "" for none.
    Q_PROPERTY(QString titleIcon MEMBER titleIcon)
    Q_PROPERTY(QString titleIconText MEMBER titleIconText)
    // The header line's key; without one the popup keeps its own header (ownHeader).
    Q_PROPERTY(QString headerKey MEMBER headerKey)
    Q_PROPERTY(QString headerSubject MEMBER headerSubject)
    Q_PROPERTY(bool ownHeader MEMBER ownHeader)
public:
    QString titleColor;
    QString titleKey;
    QString titleSubject;
    QString titleIcon;
    QString titleIconText;
    QString headerKey;
    QString headerSubject;
    bool ownHeader = false;

    bool operator==(const PopupHeading &) const = default;
};

} // namespace plunio
