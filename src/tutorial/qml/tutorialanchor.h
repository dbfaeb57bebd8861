#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtQml/qqml.h>

namespace plunio {

// What an element of the screen offers the tutorial, attached in QML:
//     Tutorial.globalPos: globalPos          (where its highlight starts, in the root's frame)
//     Tutorial.onClicked: addBlock()         (what the tutorial's scripted press does)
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
public:
    explicit TutorialAnchor(QObject *parent = nullptr) : QObject(parent) {}
    static TutorialAnchor *qmlAttachedProperties(QObject *object) { return new TutorialAnchor(object); }
    // The anchor of an element, or null when its QML never used it.
    static TutorialAnchor *of(QObject *element);

    QPointF globalPos() const { return m_globalPos; }
    void setGlobalPos(const QPointF &point);
    bool hasGlobalPos() const { return m_hasGlobalPos; }

signals:
    void globalPosChanged();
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
};

} // namespace plunio
