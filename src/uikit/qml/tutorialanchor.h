#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QVariantList>
#include <QtQml/QJSValue>
#include <QtQml/qqml.h>

namespace plunio {

// What an element of the screen offers the tutorial, attached in QML:
//     Tutorial.globalPos: globalPos          (where its highlight starts, in the root's frame)
//     Tutorial.onClicked: addBlock()         (what the tutorial's scripted press does)
//     Tutorial.keepClear: [btnClose, btnOk]  (what a tip here must leave in view)
//     Tutorial.presses: (action, index) => [key5]  (where the child's own press does the action)
// An element without a point is highlighted where it stands; the scripted actions reach only
// elements that answer them here. It lies in the kit, below every screen and popup, so each of
// them can offer itself; the tutorial reads it.
class TutorialAnchor : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Tutorial)
    QML_UNCREATABLE("Tutorial is an attached type")
    QML_ATTACHED(plunio::TutorialAnchor)
    // The element's published point in the composition root's coordinates.
    Q_PROPERTY(QPointF globalPos READ globalPos WRITE setGlobalPos NOTIFY globalPosChanged)
    // What a tip at the element must leave in view wherever it can: items, taken where they are
    // drawn when the tip is placed (hidden ones count for nothing), or rectangles in the
    // composition root's coordinates.
    Q_PROPERTY(QVariantList keepClear READ keepClear WRITE setKeepClear NOTIFY keepClearChanged)
    // Where a press of the child's own does a scripted action, when that is not a press on the
    // element itself: a function of the action's signal name ("clicked", "acceptPopup",
    // "valueClick", ...) and the step's index that answers the items to press, or the object
    // names of shown items (none: no press of the child does it). Unset: the element itself for
    // a click or an opening, nothing for the other actions.
    Q_PROPERTY(QJSValue presses READ presses WRITE setPresses NOTIFY pressesChanged)
    // The press only makes the choice that the scripted action then answers with (a popup's key).
    Q_PROPERTY(bool pressThenAnswers READ pressThenAnswers WRITE setPressThenAnswers NOTIFY pressesChanged)
public:
    explicit TutorialAnchor(QObject *parent = nullptr) : QObject(parent) {}
    static TutorialAnchor *qmlAttachedProperties(QObject *object) { return new TutorialAnchor(object); }
    // The anchor of an element, or null when its QML never used it.
    static TutorialAnchor *of(QObject *element);

    QPointF globalPos() const { return m_globalPos; }
    void setGlobalPos(const QPointF &point);
    bool hasGlobalPos() const { return m_hasGlobalPos; }
    QVariantList keepClear() const { return m_keepClear; }
    void setKeepClear(const QVariantList &keepClear);
    QJSValue presses() const { return m_presses; }
    void setPresses(const QJSValue &presses);
    bool pressThenAnswers() const { return m_pressThenAnswers; }
    void setPressThenAnswers(bool on);

signals:
    void globalPosChanged();
    void keepClearChanged();
    void pressesChanged();
    // The scripted actions, one per step kind. A click carries the step's index, which a number
    // popup takes as the count to answer (none given: 0).
    void clicked(int index);
    void selectBookmarks(int index);
    void acceptPopup();
    void closePopup();
    void btnCodeEventClicked();
    void btnCodeFunctionClicked();
    void valueClick();

private:
    QPointF m_globalPos;
    bool m_hasGlobalPos = false;
    QVariantList m_keepClear;
    QJSValue m_presses;
    bool m_pressThenAnswers = false;
};

} // namespace plunio
