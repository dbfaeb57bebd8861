// Every shipped level's palette offers only what the level's toolbox allows: when the level has
// loaded, after every view of the mode bar and after a press on every category button shown.
// A block the toolbox switches off must never be there for the child to take.
#include "board/toolsmodel.h"
#include "editor/blockitem.h"
#include "editor/codeeditor.h"
#include "editor/modebar.h"
#include "editor/palette.h"
#include "engine/scheduler.h"
#include "game/gameworld.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString kLevels = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/");

// The blocks of each toolbox category in the toolbox's own order (its flags' order); function
// and variable blocks have no flags of their own.
const QList<QPair<QString, QStringList>> kToolboxOrder = {
    {u"hero"_s, {u"main"_s, u"b1"_s, u"b2"_s}},
    {u"move"_s, {u"move-up"_s, u"move-down"_s, u"move-left"_s, u"move-right"_s}},
    {u"action"_s, {u"click"_s, u"collect"_s, u"use"_s, u"send"_s, u"push"_s, u"say"_s, u"wait"_s, u"drop"_s,
                   u"send-stuff"_s, u"transfer-energy"_s}},
    {u"loop"_s, {u"repeat"_s, u"while"_s}},
    {u"condition"_s, {u"condition"_s, u"condition-ifelse"_s}},
    {u"function"_s, {u"function"_s, u"add-function"_s}},
    {u"variable"_s, {u"variable"_s, u"add-variable"_s}},
};

// Why the toolbox does not allow a palette block; empty when it does.
QString refusal(const plunio::ToolsModel &tools, const QString &name)
{
    for (const auto &[category, names] : kToolboxOrder) {
        const int index = int(names.indexOf(name));
        if (index < 0)
            continue;
        if (!tools.getActive(category))
            return name + u" of the switched-off category "_s + category;
        if (category == u"function"_s || category == u"variable"_s)
            return {};
        if (!tools.getActiveBlocks(category).value(index).toBool())
            return name + u", switched off in "_s + category;
        return {};
    }
    return name + u", in no toolbox category"_s;
}

} // namespace

class TestPaletteToolbox : public QObject
{
    Q_OBJECT

private slots:
    void everyLevelOffersOnlyItsToolbox_data();
    void everyLevelOffersOnlyItsToolbox();
    void theLevelEditorShowsEveryBlock();
    void followingACallLeavesTheRowAlone();
};

void TestPaletteToolbox::everyLevelOffersOnlyItsToolbox_data()
{
    QTest::addColumn<int>("level");
    const int levels = int(QDir(kLevels).entryList({u"basic-*.json"_s}, QDir::Files).size());
    QCOMPARE(levels, 422);
    for (int i = 0; i < levels; ++i)
        QTest::addRow("level %d", i) << i;
}

void TestPaletteToolbox::everyLevelOffersOnlyItsToolbox()
{
    QFETCH(int, level);
    plunio::ManualScheduler scheduler;
    plunio::GameWorld world(scheduler);
    plunio::Palette &palette = world.code->palette();
    plunio::ModeBar &bar = *world.modeBar;
    // The last level's palette had every category open (a toolbox that allows everything).
    world.tools->reset();
    for (const QString &category : {u"hero"_s, u"move"_s, u"action"_s, u"loop"_s, u"condition"_s, u"variable"_s,
                                    u"function"_s})
        world.tools->changeCategoryVisibility(category);
    palette.pressCategory(u"action"_s);
    QVERIFY(!palette.blocks().isEmpty());

    QStringList faults;
    const auto check = [&](const QString &when) {
        for (QObject *shown : palette.blocks()) {
            const QString why = refusal(*world.tools, qobject_cast<plunio::BlockItem *>(shown)->name());
            if (!why.isEmpty())
                faults << when + u": "_s + why;
        }
    };
    // The gameplay screen clears the palette before the level's toolbox arrives.
    palette.clear(QString());
    QVERIFY2(world.loadLevel(kLevels + u"basic-%1.json"_s.arg(level), level), qPrintable(world.loadError()));
    check(u"after the load"_s);
    for (const QString &state : {u"STATE_EVENTS"_s, u"STATE_EVENTS_PREVIEW"_s, u"STATE_FUNCTIONS"_s,
                                 u"STATE_FUNCTIONS_PREVIEW"_s, u"STATE_FUNCTION"_s, u"STATE_EVENT"_s}) {
        bar.switchStateTo(state);
        check(u"in the mode bar's "_s + state);
    }
    for (const QString &category : palette.shownCategories()) {
        palette.pressCategory(category);
        check(u"after a press on "_s + category);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

void TestPaletteToolbox::theLevelEditorShowsEveryBlock()
{
    // The level editor's state is the one place without the filter: there the eye buttons
    // switch blocks on and off, so every block must be shown; back in play the filter returns.
    plunio::ManualScheduler scheduler;
    plunio::GameWorld world(scheduler);
    plunio::Palette &palette = world.code->palette();
    QVERIFY(world.loadLevel(kLevels + u"basic-1.json"_s, 1));
    const auto names = [&palette] {
        QStringList list;
        for (QObject *shown : palette.blocks())
            list << qobject_cast<plunio::BlockItem *>(shown)->name();
        return list;
    };
    QCOMPARE(names(), (QStringList{u"move-up"_s, u"move-right"_s}));
    palette.setEditMode(true);
    QCOMPARE(names(), (QStringList{u"move-up"_s, u"move-down"_s, u"move-left"_s, u"move-right"_s}));
    palette.pressCategory(u"action"_s);
    QCOMPARE(names().size(), 10);
    palette.setEditMode(false);
    // The actions are switched off on level 1: the row falls back to its moves.
    QCOMPARE(palette.category(), u"move"_s);
    QCOMPARE(names(), (QStringList{u"move-up"_s, u"move-right"_s}));
}

void TestPaletteToolbox::followingACallLeavesTheRowAlone()
{
    // A run that follows a call switches the view to the function and back. Each switch gives
    // the palette's view at most one new row (each new row makes every block of it again): the
    // moves already shown stay, and the return shows the functions at once, in the program's view.
    plunio::ManualScheduler scheduler;
    plunio::GameWorld world(scheduler);
    plunio::Palette &palette = world.code->palette();
    QVERIFY(world.loadLevel(kLevels + u"basic-416.json"_s, 416));
    palette.pressCategory(u"move"_s);
    const QList<QObject *> moves = palette.blocks();
    QSignalSpy announced(&palette, &plunio::Palette::rowChanged);
    world.modeBar->switchStateTo(u"STATE_FUNCTION"_s);
    QCOMPARE(announced.size(), 0);
    QCOMPARE(palette.blocks(), moves);
    world.modeBar->switchStateTo(u"STATE_EVENT"_s);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(palette.category(), u"function"_s);
    QVERIFY(!palette.isInFunctionEditView());
    world.modeBar->switchStateTo(u"STATE_FUNCTION"_s);
    QCOMPARE(announced.size(), 2);
    QCOMPARE(palette.blocks(), moves);
}

QTEST_GUILESS_MAIN(TestPaletteToolbox)
#include "test_palettetoolbox.moc"
