#include "dialogs/finishrules.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

TextPiece finishText(const char *name)
{
    return TextPiece::tr(u"app.views.viewLevelFinish."_s + QString::fromLatin1(name));
}

// The hero's finish picture: Plunio's, the second hero's, or both heroes for anyone else.
PictureRef finishPictureOf(const QString &hero)
{
    if (hero == u"main")
        return PictureRef::popup("finish_level_main");
    if (hero == u"b1")
        return PictureRef::popup("finish_level_b1");
    return PictureRef::popup("draw_popup");
}

// The hero's picture for a lost run: worried, short of the finish; never a victory picture.
PictureRef lossPictureOf(const QString &hero)
{
    return PictureRef::popup(hero == u"b1" ? "incomplete_code_b1" : "incomplete_code");
}

DialogText withLevelNumber(const char *name, int levelIndex)
{
    return {finishText(name), TextPiece::plain(u" "_s + QString::number(levelIndex))};
}

struct StateLook {
    FinishState state;
    const char *title;       // null: the base title
    const char *description; // null: the base description
    const char *picture;     // null: the base picture
};

const StateLook kStates[] = {
    {FinishState::MenuNext, nullptr, nullptr, nullptr},
    {FinishState::MenuNextGhost, "title", "descriptionWinGhostCoop", nullptr},
    {FinishState::OnlyReturn, nullptr, nullptr, nullptr},
    {FinishState::Client, nullptr, nullptr, nullptr},
    {FinishState::ClientGhost, "title", "descriptionWinGhostCoop", nullptr},
    {FinishState::Draw, "titleDraw", "descriptionDraw", "draw_popup"},
    {FinishState::DrawClient, "titleDraw", "descriptionDraw", nullptr},
    // The losses show the lost hero (lossPictureOf) or the coins left behind.
    {FinishState::Lose, "titleLost", "descriptionLost", nullptr},
    {FinishState::LoseGhost, "titleLost", "descriptionLostGhostMode", nullptr},
    {FinishState::LoseCollect, "titleLost", "descriptionLostCollectMode", "coinsNotCollected"},
    {FinishState::LoseGhostClient, "titleLost", "descriptionLostGhostMode", nullptr},
    {FinishState::LoseCollectClient, "titleLost", "descriptionLostCollectMode", "coinsNotCollected"},
    {FinishState::LoseClient, "titleLost", "descriptionLostClient", nullptr},
};

const StateLook *stateLook(FinishState state)
{
    for (const StateLook &look : kStates) {
        if (state == look.state)
            return &look;
    }
    return nullptr;
}

// The buttons by state, in their row order, the close button first. Select Level shows only
// where it leads to the level list (after a win or a draw), Next Level only while a next level
// exists, and Next chapter only when a host offers a next package.
QStringList buttonsOf(FinishState state, bool last, bool nextChapter)
{
    using S = FinishState;
    QStringList buttons;
    const bool won = state == S::MenuNext || state == S::MenuNextGhost || state == S::Draw;
    if (won) {
        buttons << u"close"_s << u"menu"_s << u"list"_s;
        if (!last)
            buttons << u"next"_s;
        if (nextChapter)
            buttons << u"nextApp"_s;
    } else if (state == S::OnlyReturn) {
        buttons << u"return"_s;
    } else if (state == S::Lose || state == S::LoseGhost || state == S::LoseCollect) {
        buttons << u"menu"_s << u"return"_s;
    }
    return buttons;
}

} // namespace

DialogLook finishLook(const QString &state, const QString &winner, const DialogSituation &situation)
{
    return finishLook(finishStateOf(state), winner, situation);
}

DialogLook finishLook(FinishState state, const QString &winnerArgument, const DialogSituation &s)
{
    const QString winner = s.role == DialogRole::Single ? QString() : winnerArgument;
    const bool last = s.isLastLevel();
    const bool nextChapter = state == FinishState::MenuNext && last && !s.endsCourse() && s.nextChapterOffered;
    // With neither a next level nor a next chapter the child has finished the whole game.
    const bool courseDone = last && (s.endsCourse() || (state == FinishState::MenuNext && !nextChapter));
    const bool lost = isLoss(state);

    DialogLook look;
    switch (s.role) {
    case DialogRole::Client: {
        const bool won = winner == u"all" || winner == s.ownHero;
        look.title = {finishText(won ? "titleWinMultiMode" : "titleLoseMultiMode")};
        if (winner == s.ownHero)
            look.description = withLevelNumber("descriptionWinClient", s.levelIndex);
        else if (winner == u"all")
            look.description = withLevelNumber("descriptionWinCoop", s.levelIndex);
        else
            look.description = withLevelNumber("descriptionLostComp", s.levelIndex);
        // The other hero's win is the client's loss.
        look.picture = state == FinishState::Client && !won ? lossPictureOf(s.ownHero) : finishPictureOf(s.ownHero);
        break;
    }
    case DialogRole::Host:
        look.title = {finishText("title")};
        if (winner == u"all") {
            look.description = {finishText("titleCoopWinServer")};
        } else {
            look.description = {finishText("descriptionWinServer"), TextPiece::plain(u" "_s)};
            if (winner == u"main")
                look.description << TextPiece::tr(u"app.views.viewChooseCharacter.hero1Name"_s);
            else if (winner == u"b1")
                look.description << TextPiece::tr(u"app.views.viewChooseCharacter.hero2Name"_s);
        }
        look.picture = finishPictureOf(winner);
        break;
    case DialogRole::Single:
        look.title = {finishText("title")};
        if (nextChapter)
            look.description = {finishText("endChapterDescription")};
        else if (courseDone)
            look.description = {finishText("endCourseDescription")};
        else
            look.description = withLevelNumber("winSingleModeDesc", s.levelIndex) << TextPiece::plain(u"."_s);
        look.picture = nextChapter  ? PictureRef::popup("finish_app")
                       : courseDone ? PictureRef::popup("finish_course")
                                    : PictureRef::popup("finish_level_main");
        break;
    }

    if (lost)
        look.picture = lossPictureOf(s.role == DialogRole::Client ? s.ownHero : u"main"_s);
    if (const StateLook *own = stateLook(state)) {
        if (own->title)
            look.title = {finishText(own->title)};
        if (own->description)
            look.description = {finishText(own->description)};
        if (own->picture)
            look.picture = PictureRef::popup(own->picture);
    }

    look.buttons = buttonsOf(state, last, nextChapter);
    look.nextLevelText = {finishText("btnNextLevel")};
    if (s.role != DialogRole::Single && !last && s.nextCategory != s.category) {
        look.nextLevelText = {finishText("btnNextMode")};
        look.nextModeRow = true;
        look.nextModeLine1 = {TextPiece::tr(u"app.views.viewLevelFinish.endModeDescription"_s, s.category)};
        look.nextModeLine2 = {TextPiece::plain(s.nextCategory)};
    }
    look.largeDescription = s.role == DialogRole::Host;
    look.sound = state == FinishState::MenuNext ? DialogSound::Win : DialogSound::None;
    return look;
}

} // namespace plunio
