/*
 * Chooses what a dialog shows and turns its button names into a row of buttons. lookFor() passes
 * the arguments and the situation to the rule function of the dialog's kind; buttonRow() then
 * reads the names and the next-level text from the resulting look. Neither keeps any state, so
 * whatever carries over between looks comes in through the previous look.
 */
#include "dialogs/dialogrules.h"

#include "dialogs/failurerules.h"
#include "dialogs/finishrules.h"

using namespace Qt::StringLiterals;

namespace plunio {

QList<DialogButton> buttonRow(DialogKind kind, const DialogLook &look)
{
    const auto text = [](const QString &key) { return DialogText{TextPiece::tr(u"app.views."_s + key)}; };
    // Only the "back" button uses this group, so the other kinds leave it empty. For TooLongCode
    // the key becomes "app.views.viewTooLongCode.btnBack".
    QString group;
    switch (kind) {
    case DialogKind::Unfinished: group = u"viewLevelUnfinished"_s; break;
    case DialogKind::WrongCode: group = u"viewLevelWrongCode"_s; break;
    case DialogKind::TooLongCode: group = u"viewTooLongCode"_s; break;
    default: break;
    }
    QList<DialogButton> row;
    for (const QString &name : look.buttons) {
        // The close button is left out of the row, though the look still lists it.
        if (name == u"close")
            continue;
        DialogButton button{name, {}, {}, true};
        // This test must come before the general "menu" branch, which would otherwise give the
        // server error the main menu's name and text.
        if (kind == DialogKind::ServerError && name == u"menu") {
            button.objectName = u"btnBack"_s;
            button.text = text(u"viewServerError.btnBack"_s);
        } else if (name == u"menu") {
            button.objectName = u"btnMainMenu"_s;
            button.text = text(u"viewLevelFinish.btnMainMenu"_s);
        } else if (name == u"list") {
            button.objectName = u"btnChooseLevel"_s;
            button.text = text(u"viewLevelFinish.btnLevelView"_s);
        } else if (name == u"next") {
            // The text comes from the look instead of a fixed key, because it can differ after a
            // category change.
            button = {name, u"btnNextLevel"_s, look.nextLevelText, false};
        } else if (name == u"nextApp") {
            button = {name, u"btnNextApp"_s, text(u"viewLevelFinish.btnNextApp"_s), false};
        } else if (name == u"return") {
            button = {name, u"btnReturn"_s, text(u"viewLevelFinish.btnReturn"_s), false};
        } else if (name == u"back") {
            button.objectName = u"btnBack"_s;
            button.text = text(group + u".btnBack"_s);
        } else if (name == u"edit") {
            button.objectName = u"btnEditCode"_s;
            button.text = text(u"viewLevelDescriptionError.editCodeButton"_s);
        } else if (name == u"wait") {
            button.objectName = u"btnWait"_s;
            button.text = text(u"viewLevelDescriptionError.waitButton"_s);
        }
        // A name no branch knows still gets a button, with an empty object name and text.
        row << button;
    }
    return row;
}

DialogLook lookFor(DialogKind kind, FinishState state, const QVariantList &arguments,
                   const DialogSituation &situation, const DialogLook &previous)
{
    // value() gives an invalid variant past the end of the list, so missing arguments arrive as
    // empty strings.
    const QString first = arguments.value(0).toString();
    const QString hero = arguments.value(1).toString();
    switch (kind) {
    case DialogKind::Finish:
        return finishLook(state, first, situation);
    case DialogKind::Unfinished:
        // This kind and DescribedError also receive the previous look; the other rules work
        // without it.
        return unfinishedLook(first, previous);
    case DialogKind::WrongCode:
        return wrongCodeLook();
    case DialogKind::TooLongCode:
        return tooLongCodeLook();
    case DialogKind::DescribedError:
        return describedErrorLook(first, hero, situation.coop, previous);
    case DialogKind::FailCode:
        return failCodeLook(first, hero);
    case DialogKind::ServerError:
        return serverErrorLook();
    }
    // Reached only for a value outside the enum, where the look stays unchanged.
    return previous;
}

} // namespace plunio
