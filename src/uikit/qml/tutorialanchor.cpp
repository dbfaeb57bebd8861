/*
 * Keeps what an element publishes to the tutorial; looking an anchor up passes false, so it never
 * creates one.
 */
#include "uikit/qml/tutorialanchor.h"

namespace plunio {

TutorialAnchor *TutorialAnchor::of(QObject *element)
{
    return qobject_cast<TutorialAnchor *>(qmlAttachedPropertiesObject<TutorialAnchor>(element, false));
}

void TutorialAnchor::setGlobalPos(const QPointF &point)
{
    // Set before the comparison: a published (0, 0) equals the default point and would otherwise
    // return early, leaving the element looking as if it had none.
    m_hasGlobalPos = true;
    if (point == m_globalPos)
        return;
    m_globalPos = point;
    emit globalPosChanged();
}

void TutorialAnchor::setKeepClear(const QVariantList &keepClear)
{
    if (keepClear == m_keepClear)
        return;
    m_keepClear = keepClear;
    emit keepClearChanged();
}

void TutorialAnchor::setPresses(const QJSValue &presses)
{
    m_presses = presses;
    emit pressesChanged();
}

void TutorialAnchor::setPressThenAnswers(bool on)
{
    if (on == m_pressThenAnswers)
        return;
    m_pressThenAnswers = on;
    emit pressesChanged();
}

} // namespace plunio
