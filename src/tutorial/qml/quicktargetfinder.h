#pragma once

#include "tutorial/tutorialtarget.h"

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

namespace plunio {

// Finds the tutorial's targets among the items of a window: depth first through each item's
// children in order; in each list of children the first item with the name ends that list, and
// a match found later in the walk replaces an earlier one, so the last match wins. Hidden items
// count. Highlights are given in the frame item's coordinates (the composition root's).
class QuickTargetFinder : public TutorialTargetFinder
{
public:
    // Neither item is owned; both may go away (then nothing is found).
    QuickTargetFinder(QQuickItem *root, QQuickItem *frame);

    std::unique_ptr<TutorialTarget> find(const QString &objectName) override;
    // The frame item's own rectangle.
    QRectF bounds() const override;
    // After the window's next frame has been swapped (a frame is asked for, as the scene may
    // have nothing else to draw); at the next turn when the window is gone or not exposed.
    void afterNextFrame(std::function<void()> then) override;
    // The item find() would use, or null.
    QQuickItem *findItem(const QString &objectName) const;

private:
    QPointer<QQuickItem> m_root;
    QPointer<QQuickItem> m_frame;
};

} // namespace plunio
