/*
 * Turns the tutorial's JSON into a checked TutorialScript. fromJson() tests the outer shape and
 * passes the two arrays to fromLists(), which builds the steps and checks them list by list. The
 * first broken rule ends the reading with nothing returned, so a half-read script never gets out.
 * The engine leans on these checks: it takes step 0 for granted and needs the end step to stop.
 */
#include "tutorial/tutorialscript.h"

#include "tutorial/tipplacement.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

std::optional<TutorialScript> TutorialScript::fromLists(const QVariantList &levels, const QVariantList &lists,
                                                        QString *error)
{
    // Lets a check report and leave in one statement; with a null error the message is dropped.
    const auto fail = [error](const QString &why) -> std::optional<TutorialScript> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (levels.size() != lists.size())
        return fail(u"%1 levels but %2 step lists"_s.arg(levels.size()).arg(lists.size()));
    TutorialScript script;
    for (int i = 0; i < levels.size(); ++i) {
        const int level = levels.at(i).toInt();
        if (script.levels.contains(level))
            return fail(u"level %1 is listed twice"_s.arg(level));
        QList<TutorialStep> steps;
        for (const QVariant &record : lists.at(i).toList())
            steps << TutorialStep::fromRecord(record.toMap());
        for (int s = 0; s < steps.size(); ++s) {
            const TutorialStep &step = steps.at(s);
            const QString where = u"level %1, step %2"_s.arg(level).arg(s);
            // One comparison catches both an early end and a missing one: with 4 steps, step 3
            // must be the end and steps 0 to 2 must not.
            if ((step.kind == StepKind::End) != (s == steps.size() - 1))
                return fail(where + u": the end step must be the last one, and only it"_s);
            if (step.kind == StepKind::Tip && !tipSideFromName(step.position, nullptr))
                return fail(where + u": unknown placement \"%1\""_s.arg(step.position));
            // A timer step is left out because its targetName() is empty by design.
            if ((step.kind == StepKind::Tip || (step.isAction() && step.kind != StepKind::TimerStep))
                && step.targetName().isEmpty())
                return fail(where + u": no target"_s);
        }
        // The loop above does not run for an empty list, so the end-step rule cannot catch it. A
        // value that is no list also arrives here as empty.
        if (steps.isEmpty())
            return fail(u"level %1 has no steps"_s.arg(level));
        script.levels << level;
        script.lists << steps;
    }
    return script;
}

std::optional<TutorialScript> TutorialScript::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    const QJsonObject root = document.object();
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = u"not a JSON object: "_s + parse.errorString();
        return std::nullopt;
    }
    if (!root.value(u"tutorialLevelIndex"_s).isArray() || !root.value(u"tooltipData"_s).isArray()) {
        if (error)
            *error = u"the lists \"tutorialLevelIndex\" and \"tooltipData\" are missing"_s;
        return std::nullopt;
    }
    return fromLists(root.value(u"tutorialLevelIndex"_s).toArray().toVariantList(),
                     root.value(u"tooltipData"_s).toArray().toVariantList(), error);
}

} // namespace plunio
