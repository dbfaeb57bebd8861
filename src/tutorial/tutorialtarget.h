#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace plunio {

// What the tutorial does to a target on the script's behalf.
enum class TargetAction {
    Click,           // clicked(): what a press by the child does
    SelectBookmarks, // selectBookmarks(index): a popup's tab
    AcceptPopup,     // acceptPopup(): the popup answers with its fixed choice
    ClosePopup,      // closePopup(): the popup closes as if rejected
    OpenEvent,       // btnCodeEventClicked(): an event entry opens for coding
    OpenFunction,    // btnCodeFunctionClicked(): a function entry opens for coding
    OpenValue,       // valueClick(): a program block opens its value popup
};

// One element of the screen that a step points at or acts on.
class TutorialTarget
{
public:
    virtual ~TutorialTarget() = default;
    // The rectangle to highlight, in the composition root's coordinates: the element's published
    // point (globalPos) and the larger of its size and natural size.
    virtual QRectF highlight() const = 0;
    // What a tip at this element must leave in view where it can (the controls of its popup,
    // the heroes on its board), where it is drawn now, in the same coordinates; none by default.
    virtual QList<QRectF> keepClear() const { return {}; }
    // The element is drawn now: shown in the window, not hidden by itself or a parent.
    virtual bool shown() const = 0;
    virtual void perform(TargetAction action, int index) = 0;
    // Where the child's own press does what `action` with `index` does to this element, as drawn
    // now in the composition root's coordinates (its own rectangle for a press or an opening,
    // unless it names the controls of its own); empty when no press of the child does it.
    virtual QList<QRectF> pressAreas(TargetAction action, int index) const
    {
        Q_UNUSED(action);
        Q_UNUSED(index);
        return {};
    }
    // After the child's press the scripted action still gives the element's answer (the press
    // only chose it, as a key of a popup does); false when the press did the whole action.
    virtual bool pressThenAnswers() const { return false; }
};

// Finds the elements by object name; when several carry the name, the last one in the scene's
// depth-first order wins. Null when none does.
class TutorialTargetFinder
{
public:
    virtual ~TutorialTargetFinder() = default;
    virtual std::unique_ptr<TutorialTarget> find(const QString &objectName) = 0;
    // The area the tips stand in (the composition root's, in its own coordinates); an empty
    // rectangle bounds nothing.
    virtual QRectF bounds() const { return {}; }
    // Calls `then` once, after the screen has drawn its next frame, so that elements made or
    // moved since (a new list row, a palette laid out again) are in their places; on the next
    // turn of the event loop when nothing is drawn at all.
    virtual void afterNextFrame(std::function<void()> then) = 0;
};

} // namespace plunio
