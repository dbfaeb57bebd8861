#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QVariantList>
#include <QtQml/qqml.h>

namespace plunio {

// What an element of the screen offers the tutorial, attached in QML:
//     Tutorial.globalPos: globalPos          (where its highlight starts, in the root's frame)
//     Tutorial.onClicked: addBlock()         (what the tutorial's scripted press does)
//     Tutorial.keepClear: [btnClose, btnOk]  (what a tip here must leave in view)
// An element without a point is highlighted where it stands; the scripted actions reach only
// elements that answer them here.
class TutorialAnchor : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Tutorial)
    QML_UNCREATABLE("Tutorial is an attached type")
    QML_ATTACHED(TutorialAnchor)
    // The element's published point in the composition root's coordinates.
    Q_PROPERTY(QPointF globalPos READ globalPos WRITE setGlobalPos NOTIFY globalPosChanged)
    // What a tip at the element must leave in view wherever it can: items, taken where they are
    // drawn when the tip is placed (hidden ones count for nothing), or rectangles in the
    // composition root's coordinates.
    Q_PROPERTY(QVariantList keepClear READ keepClear WRITE setKeepClear NOTIFY keepClearChanged)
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

signals:
    void globalPosChanged();
    void keepClearChanged();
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
};

} // namespace plunio
