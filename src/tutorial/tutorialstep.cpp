/*
 * Reads one script record into a TutorialStep and works out the name of the element it needs. The
 * header alone decides the kind, by exact match with a keyword table; other text makes the step a
 * tip.
 */
#include "tutorial/tutorialstep.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

const std::array<std::pair<const char *, StepKind>, 8> kActions = {{
    {"clickStep", StepKind::ClickStep}, {"selectBookmarks", StepKind::SelectBookmarks},
    {"acceptPopup", StepKind::AcceptPopup}, {"closePopup", StepKind::ClosePopup},
    {"entriesClick", StepKind::EntriesClick}, {"entriesClickFunc", StepKind::EntriesClickFunc},
    {"clickBlockValue", StepKind::ClickBlockValue}, {"timerStep", StepKind::TimerStep},
}};

} // namespace

StepKind stepKindOf(const QString &header)
{
    for (const auto &[keyword, kind] : kActions) {
        if (header == QLatin1StringView(keyword))
            return kind;
    }
    return StepKind::Tip;
}

TutorialStep TutorialStep::fromRecord(const QVariantMap &record)
{
    TutorialStep step;
    // stepKindOf() never answers End, so the end step that a list needs can come only from this
    // early return.
    if (!record.contains(u"header"_s))
        return step;
    step.header = record.value(u"header"_s).toString();
    step.kind = stepKindOf(step.header);
    step.helpText = record.value(u"helpText"_s).toString();
    step.position = record.value(u"position"_s).toString();
    step.objectName = record.value(u"objectName"_s).toString();
    // Without the key the step keeps its default width; reading it regardless would give 0.
    if (record.contains(u"toolTipWidth"_s))
        step.toolTipWidth = record.value(u"toolTipWidth"_s).toDouble();
    step.index = record.value(u"index"_s).toInt();
    return step;
}

QString TutorialStep::targetName() const
{
    // The name is built from the index, so index 7 gives "blockInPath7" and objectName is ignored.
    if (kind == StepKind::ClickBlockValue)
        return u"blockInPath"_s + QString::number(index);
    if (kind == StepKind::TimerStep || kind == StepKind::End)
        return {};
    return objectName;
}

} // namespace plunio
