/*
 * Turns the reason a run failed into a DialogLook, a plain value holding title, text, picture,
 * buttons and sound. Names sent as text are first mapped to an enum or looked up in a table, and
 * the result picks translation keys and pictures. No state is kept between calls: where an unknown
 * reason should leave part of the dialog as it was, the caller passes the previous look in.
 * initialLook() reuses the same builders for the looks before a first showing.
 */
#include "dialogs/failurerules.h"

#include "engine/heros.h"
#include "engine/nametable.h"
#include "engine/outcome.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// Joins the parts into a dotted translation key: "viewFailCode" and "title" give
// "app.views.viewFailCode.title". The piece holds the key, not the translated text.
TextPiece key(const QString &group, const char *name)
{
    return TextPiece::tr(u"app.views."_s + group + u'.' + QString::fromLatin1(name));
}


// The frame of the three failure dialogs of a single run: title, text, picture, one button back
// to the game, and the wrong-action sound.
DialogLook backToGame(const QString &group, const char *description, const PictureRef &picture)
{
    DialogLook look;
    look.title = {key(group, "title")};
    // A null description leaves the text empty, for a caller that fills it in afterwards or wants
    // none.
    if (description)
        look.description = {key(group, description)};
    look.picture = picture;
    look.buttons = {u"back"_s};
    look.sound = DialogSound::WrongCode;
    return look;
}

// A failure cause by the name the host sends it under.
struct Cause {
    const char16_t *cause;
    const char *description;
    // Shown for Heros::PLUNIO; any other hero gets otherPicture. Rows without a separate drawing
    // name the same picture twice.
    const char *mainPicture;
    const char *otherPicture;
};

const Cause kFailCauses[] = {
    {u"TRAP", "trapDescription", "trap_main", "trap_b1"},
    {u"NO_ENERGY", "noEnergyDescription", "no_energy_main", "no_energy_b1"},
    {u"EXPLOSION", "explosionDescription", "bomb_main", "bomb_b1"},
    {u"EXPLOSION_SELF", "explosionSelfDescription", "bomb_main", "bomb_b1"},
    {u"NO_ITEM_TO_COLLECT", "noItemToCollectDesc", "no_item", "no_item"},
    {u"NO_ITEM_TO_CLICK", "noItemToClickDesc", "no_item", "no_item"},
    {u"NO_FIELD_TO_MOVE", "noFieldToMoveDesc", "no_move_main", "no_move_b1"},
    {u"NO_OBSTACLE_TO_REMOVE", "noObstacleToRemoveDesc", "no_item", "no_item"},
    {u"WRONG_ACTION_CLIENT", "wrongActionClient", "no_item", "no_item"},
};

const NameTable<DescribedError> &describedErrors()
{
    // Built on the first call and shared by both directions of the conversion, so a name is
    // spelled in one place. Other has no row; it is the fallback for a text that matches none.
    static const NameTable<DescribedError> table({{DescribedError::MyCodeWrong, u"MY_CODE_WRONG"},
                                                  {DescribedError::OpponentCodeWrong, u"OPPONENT_CODE_WRONG"},
                                                  {DescribedError::Unfinished, u"UNFINISHED"},
                                                  {DescribedError::EmptyBlocks, u"EMPTY_BLOCKS"}},
                                                 DescribedError::Other);
    return table;
}

} // namespace

QString describedErrorName(DescribedError error)
{
    return describedErrors().format(error);
}

DescribedError describedErrorOf(QStringView description)
{
    return describedErrors().parse(description);
}

DialogLook unfinishedLook(const QString &reason, const DialogLook &previous)
{
    const QString group = u"viewLevelUnfinished"_s;
    switch (outcomeCauseOf(reason)) {
    case OutcomeCause::CodeEnd:
        return backToGame(group, "description", PictureRef::popup("incomplete_code"));
    case OutcomeCause::CoinsLeft:
        return backToGame(group, "descriptionNoCoin", PictureRef::popup("coinsNotCollected"));
    case OutcomeCause::Darkness:
        // A step into the dark is told as such, not with a stale text.
        return backToGame(group, "descriptionDarkness", PictureRef::popup("incomplete_code"));
    case OutcomeCause::StepTimeout:
        // The computer, not the program, held the run up: nothing here blames the child.
        return backToGame(group, "descriptionInterrupted", PictureRef::popup("incomplete_code"));
    case OutcomeCause::Other:
        break;
    }
    // An unknown reason gets a fresh title, button and sound, while text and picture come from the
    // previous look. If that look was the initial one, the text is empty and the picture is
    // "incomplete_code".
    DialogLook look = backToGame(group, nullptr, previous.picture);
    look.description = previous.description;
    return look;
}

DialogLook wrongCodeLook()
{
    return backToGame(u"viewLevelWrongCode"_s, "description", PictureRef::popup("wrong_code"));
}

DialogLook tooLongCodeLook()
{
    return backToGame(u"viewTooLongCode"_s, "description", PictureRef::popup("wrong_code"));
}

DialogLook describedErrorLook(const QString &description, const QString &hero, bool coop, const DialogLook &previous)
{
    const QString group = u"viewLevelDescriptionError"_s;
    DialogLook look;
    look.title = {key(group, "title")};
    // Starts from the button row shown before, and the known descriptions below overwrite it.
    // After OPPONENT_CODE_WRONG the row is edit and wait, so an unknown description keeps both;
    // after MY_CODE_WRONG it is edit alone and stays so.
    bool wait = previous.buttons.contains(u"wait"_s);
    const char *text = "defaultDesc";
    switch (describedErrorOf(description)) {
    case DescribedError::MyCodeWrong:
        text = "userCodeWrongDesc";
        wait = false;
        break;
    case DescribedError::OpponentCodeWrong:
        // Only the wording depends on coop: the other player is a teammate there and an enemy
        // otherwise. The wait button is offered in both cases.
        text = coop ? "teammateCodeWrongDesc" : "enemyCodeWrongDesc";
        wait = true;
        break;
    case DescribedError::Unfinished:
        text = "unfinishedCodeDesc";
        wait = true;
        break;
    case DescribedError::EmptyBlocks:
        text = "emptyBlocksDesc";
        wait = false;
        break;
    case DescribedError::Other:
        break;
    }
    look.description = {key(group, text)};
    // Any hero other than these two, an empty name included, falls through to the hero1 picture.
    look.picture = hero == Heros::VOVODIVU    ? PictureRef::character("hero2Large")
                   : hero == Heros::RAROREDUD ? PictureRef::character("hero3Large")
                                              : PictureRef::character("hero1Large");
    look.buttons = {u"edit"_s};
    if (wait)
        look.buttons << u"wait"_s;
    return look;
}

DialogLook failCodeLook(const QString &cause, const QString &hero)
{
    DialogLook look;
    look.title = {key(u"viewFailCode"_s, "title")};
    // Set before the search so that a cause without a row still has a picture. A matching row
    // replaces it and adds the text.
    look.picture = PictureRef::character("hero1Large");
    for (const Cause &row : kFailCauses) {
        if (cause == QStringView(row.cause)) {
            look.description = {key(u"viewFailCode"_s, row.description)};
            // For TRAP this gives "trap_main" with Heros::PLUNIO and "trap_b1" with anyone else.
            look.picture = PictureRef::popup(hero == Heros::PLUNIO ? row.mainPicture : row.otherPicture);
        }
    }
    return look;
}

DialogLook serverErrorLook()
{
    const QString group = u"viewServerError"_s;
    DialogLook look;
    look.title = {key(group, "title")};
    look.description = {key(group, "description")};
    look.picture = PictureRef::character("hero1Large");
    look.buttons = {u"menu"_s};
    return look;
}

DialogLook initialLook(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Unfinished: {
        DialogLook look = backToGame(u"viewLevelUnfinished"_s, nullptr, PictureRef::popup("incomplete_code"));
        return look;
    }
    case DialogKind::WrongCode:
        return wrongCodeLook();
    case DialogKind::TooLongCode:
        return tooLongCodeLook();
    // Only title and picture survive from the builder: the default text is cleared and the row
    // replaced. Having wait in this look matters when it is passed on as the previous one, because
    // an unknown description then keeps the button.
    case DialogKind::DescribedError: {
        // The wait button shows until a description hides it.
        DialogLook look = describedErrorLook(QString(), Heros::PLUNIO, false, DialogLook());
        look.description.clear();
        look.buttons = {u"edit"_s, u"wait"_s};
        return look;
    }
    case DialogKind::FailCode:
        return failCodeLook(u"TRAP"_s, Heros::PLUNIO);
    case DialogKind::ServerError:
        return serverErrorLook();
    // A finish dialog has no look of its own here and gets an empty DialogLook.
    case DialogKind::Finish:
        break;
    }
    return {};
}

} // namespace plunio
