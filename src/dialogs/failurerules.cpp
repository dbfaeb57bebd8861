#include "dialogs/failurerules.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

TextPiece key(const QString &group, const char *name)
{
    return TextPiece::tr(u"app.views."_s + group + u'.' + QString::fromLatin1(name));
}

PictureRef popup(const char *name) { return {u"popups"_s, QString::fromLatin1(name)}; }
PictureRef character(const char *name) { return {u"characters"_s, QString::fromLatin1(name)}; }

// The frame of the three failure dialogs of a single run: title, text, picture, one button back
// to the game, and the wrong-action sound.
DialogLook backToGame(const QString &group, const char *description, const PictureRef &picture)
{
    DialogLook look;
    look.title = {key(group, "title")};
    if (description)
        look.description = {key(group, description)};
    look.picture = picture;
    look.buttons = {u"back"_s};
    look.sound = DialogSound::WrongCode;
    return look;
}

struct Cause {
    const char *cause;
    const char *description;
    const char *mainPicture;
    const char *otherPicture;
};

const Cause kFailCauses[] = {
    {"TRAP", "trapDescription", "trap_main", "trap_b1"},
    {"NO_ENERGY", "noEnergyDescription", "no_energy_main", "no_energy_b1"},
    {"EXPLOSION", "explosionDescription", "bomb_main", "bomb_b1"},
    {"EXPLOSION_SELF", "explosionSelfDescription", "bomb_main", "bomb_b1"},
    {"NO_ITEM_TO_COLLECT", "noItemToCollectDesc", "no_item", "no_item"},
    {"NO_ITEM_TO_CLICK", "noItemToClickDesc", "no_item", "no_item"},
    {"NO_FIELD_TO_MOVE", "noFieldToMoveDesc", "no_move_main", "no_move_b1"},
    {"NO_OBSTACLE_TO_REMOVE", "noObstacleToRemoveDesc", "no_item", "no_item"},
    {"WRONG_ACTION_CLIENT", "wrongActionClient", "no_item", "no_item"},
};

} // namespace

DialogLook unfinishedLook(const QString &reason, const DialogLook &previous)
{
    const QString group = u"viewLevelUnfinished"_s;
    if (reason == u"CODE END")
        return backToGame(group, "description", popup("incomplete_code"));
    if (reason == u"NOT COLLECT COIN")
        return backToGame(group, "descriptionNoCoin", popup("coinsNotCollected"));
    // A step into the dark is told as such, not with a stale text.
    if (reason == u"DARKENSS")
        return backToGame(group, "descriptionDarkness", popup("incomplete_code"));
    DialogLook look = backToGame(group, nullptr, previous.picture);
    look.description = previous.description;
    return look;
}

DialogLook wrongCodeLook()
{
    return backToGame(u"viewLevelWrongCode"_s, "description", popup("wrong_code"));
}

DialogLook tooLongCodeLook()
{
    return backToGame(u"viewTooLongCode"_s, "description", popup("wrong_code"));
}

DialogLook describedErrorLook(const QString &description, const QString &hero, bool coop, const DialogLook &previous)
{
    const QString group = u"viewLevelDescriptionError"_s;
    DialogLook look;
    look.title = {key(group, "title")};
    bool wait = previous.buttons.contains(u"wait"_s);
    const char *text = "defaultDesc";
    if (description == u"MY_CODE_WRONG") {
        text = "userCodeWrongDesc";
        wait = false;
    } else if (description == u"OPPONENT_CODE_WRONG") {
        text = coop ? "teammateCodeWrongDesc" : "enemyCodeWrongDesc";
        wait = true;
    } else if (description == u"UNFINISHED") {
        text = "unfinishedCodeDesc";
        wait = true;
    } else if (description == u"EMPTY_BLOCKS") {
        text = "emptyBlocksDesc";
        wait = false;
    }
    look.description = {key(group, text)};
    look.picture = hero == u"b1" ? character("hero2Large") : hero == u"b2" ? character("hero3Large") : character("hero1Large");
    look.buttons = {u"edit"_s};
    if (wait)
        look.buttons << u"wait"_s;
    return look;
}

DialogLook failCodeLook(const QString &cause, const QString &hero)
{
    DialogLook look;
    look.title = {key(u"viewFailCode"_s, "title")};
    look.picture = character("hero1Large");
    for (const Cause &row : kFailCauses) {
        if (cause == QLatin1StringView(row.cause)) {
            look.description = {key(u"viewFailCode"_s, row.description)};
            look.picture = popup(hero == u"main" ? row.mainPicture : row.otherPicture);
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
    look.picture = character("hero1Large");
    look.buttons = {u"menu"_s};
    return look;
}

DialogLook initialLook(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Unfinished: {
        DialogLook look = backToGame(u"viewLevelUnfinished"_s, nullptr, popup("incomplete_code"));
        return look;
    }
    case DialogKind::WrongCode:
        return wrongCodeLook();
    case DialogKind::TooLongCode:
        return tooLongCodeLook();
    case DialogKind::DescribedError: {
        // The wait button shows until a description hides it.
        DialogLook look = describedErrorLook(QString(), u"main"_s, false, DialogLook());
        look.description.clear();
        look.buttons = {u"edit"_s, u"wait"_s};
        return look;
    }
    case DialogKind::FailCode:
        return failCodeLook(u"TRAP"_s, u"main"_s);
    case DialogKind::ServerError:
        return serverErrorLook();
    case DialogKind::Finish:
        break;
    }
    return {};
}

} // namespace plunio
