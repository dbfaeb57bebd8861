/*
 * Stands in for the screens by recording what is asked of it: many requests append a text to one
 * ordered log, while inventories, strip rows and created blocks go to fields of their own. Callers
 * set the public fields to steer the answers and read them to check results. The repair button is
 * a promise held between showRepairCodeButton() and pressRepair().
 */
#pragma once

#include "engine/promise.h"
#include "screens/navigation.h"

#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace plunio {

class Scheduler;

// Navigation without screens, for the level checker and tests: it keeps the level index,
// writes every request to `calls` ("reload", "repair", "menu", ...) and
// holds the repair button's promise until pressRepair().
class HeadlessNavigation : public Navigation
{
public:
    explicit HeadlessNavigation(Scheduler &scheduler) : m_scheduler(scheduler) {}

    int levelIndex() const override { return m_levelIndex; }
    void setLevelIndex(int index) override { m_levelIndex = index; }
    bool runFromEditor() const override { return fromEditor; }
    void setRunFromEditor(bool on) override { fromEditor = on; }
    bool isEditMode() const override { return editMode; }
    void reloadLevel() override
    {
        // Logged before the callback, so whatever onReload adds to the log follows "reload".
        calls << QStringLiteral("reload");
        if (onReload)
            onReload();
    }
    Promise showRepairCodeButton() override
    {
        calls << QStringLiteral("repair");
        // A second showing replaces the held promise, and pressRepair() then resolves the newer
        // one.
        m_repair = Promise(m_scheduler);
        return *m_repair;
    }
    // The child presses the repair button (nothing when it is not shown).
    bool pressRepair()
    {
        if (!m_repair)
            return false;
        std::optional<Promise> open;
        // The swap empties m_repair before resolving, so code run by the resolution sees the
        // button gone and can show it again without losing the new promise.
        open.swap(m_repair);
        open->resolve();
        return true;
    }
    bool repairShown() const { return m_repair.has_value(); }
    void showMainMenu() override { calls << QStringLiteral("menu"); }
    void showLevelList() override { calls << QStringLiteral("level list"); }
    void showLoading(int levelIndex, bool help) override
    {
        // Index 3 gives "loading 3 with help" with help and "loading 3" without.
        calls << QStringLiteral("loading %1%2").arg(levelIndex).arg(help ? QStringLiteral(" with help") : QString());
    }
    void switchGameplayState(int state, bool afterFail) override
    {
        calls << QStringLiteral("gameplay %1%2").arg(state).arg(afterFail ? QStringLiteral(" after fail") : QString());
    }
    void setInventoryVisible(const QString &hero, bool visible) override
    {
        // A hero shown twice is listed twice; hiding removes all its entries.
        if (visible)
            shownInventories << hero;
        else
            shownInventories.removeAll(hero);
    }

    void showLevelEditor() override
    {
        // isEditMode() answers from this flag, so it follows the last screen requested.
        editMode = true;
        calls << QStringLiteral("level editor");
    }
    void showLevelGameplay() override
    {
        editMode = false;
        calls << QStringLiteral("level gameplay");
    }
    void clearEditorGrid() override { calls << QStringLiteral("clear editor grid"); }
    void prepareImage() override { calls << QStringLiteral("board image"); }
    void showEventStrips(const QList<int> &rows) override { stripRows = rows; }
    QString currentCharacter() const override { return character; }
    void requestCreateBlock(const QVariantMap &descriptor) override { createdBlocks << descriptor; }
    void cleanCodesFromClients() override { calls << QStringLiteral("clean codes"); }

    // Requests in the order they came; nothing here clears the list.
    QStringList calls;
    QStringList shownInventories;
    bool fromEditor = false;
    bool editMode = false;
    QList<int> stripRows;
    QString character = QStringLiteral("main");
    QVariantList createdBlocks;
    // Optional: reloadLevel() skips it when empty.
    std::function<void()> onReload;

private:
    Scheduler &m_scheduler;
    int m_levelIndex = 0;
    std::optional<Promise> m_repair;
};

} // namespace plunio
