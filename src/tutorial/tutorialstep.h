#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace plunio {

// The kinds of a script's steps: a tip, one of the eight actions (named by the step's header),
// or the end step (a record without a header).
enum class StepKind {
    Tip, ClickStep, SelectBookmarks, AcceptPopup, ClosePopup, EntriesClick, EntriesClickFunc,
    ClickBlockValue, TimerStep, End,
};

// One step of a tutorial list, read from its record {header, helpText, position, objectName,
// toolTipWidth, index}.
struct TutorialStep {
    StepKind kind = StepKind::End;
    // A tip's title and body (translation keys); for an action, its keyword.
    QString header;
    QString helpText;
    // A tip's placement name ("TOP_LEFT", ...).
    QString position;
    QString objectName;
    // A tip's body width in layout units.
    double toolTipWidth = 300;
    // The tab of selectBookmarks; the block number of clickBlockValue.
    int index = 0;

    static TutorialStep fromRecord(const QVariantMap &record);
    bool isAction() const { return kind != StepKind::Tip && kind != StepKind::End; }
    // The element the step acts on or points at ("blockInPath" and the index for
    // clickBlockValue); empty for timerStep and the end step.
    QString targetName() const;
};

// The step kind an action keyword names; Tip for any other header.
StepKind stepKindOf(const QString &header);

} // namespace plunio
