/*
 * Forwards the game's navigation calls to the ViewRoot and keeps two things itself: the promise
 * behind a shown repair button and the visibility flags of three inventory panels.
 * showRepairCodeButton() stores the promise, repairCodePressed() resolves it, and
 * dropRepairCodeButton() discards it unresolved. The property repairButtonVisible is derived from
 * m_repair holding a value, so a change there has to be followed by repairButtonVisibleChanged().
 */
#include "screens/viewrootnavigation.h"

#include "screens/viewroot.h"

using namespace Qt::StringLiterals;

namespace plunio {

ViewRootNavigation::ViewRootNavigation(ViewRoot &view, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_scheduler(scheduler)
{
}

int ViewRootNavigation::levelIndex() const { return m_view.levelIndex(); }
void ViewRootNavigation::setLevelIndex(int index) { m_view.setLevelIndex(index); }
bool ViewRootNavigation::runFromEditor() const { return m_view.runFromEditor(); }
void ViewRootNavigation::setRunFromEditor(bool on) { m_view.setRunFromEditor(on); }
bool ViewRootNavigation::isEditMode() const { return m_view.isEditMode(); }

void ViewRootNavigation::reloadLevel()
{
    m_view.reloadLevel(false);
}

Promise ViewRootNavigation::showRepairCodeButton()
{
    // The host's program comes from its clients: nothing to mend here, the retry follows at once.
    if (m_view.isServer())
        return Promise::resolved(m_scheduler);
    // One answer, one continuation: a press still owed to an earlier showing is dropped.
    m_repair = Promise(m_scheduler);
    m_view.setRepairBarVisible(true);
    emit repairButtonVisibleChanged();
    // The caller gets a copy; the promise kept in m_repair is the one a later press resolves.
    return *m_repair;
}

void ViewRootNavigation::dropRepairCodeButton()
{
    // With no promise pending there is nothing to hide, so the view is left alone and no signal
    // goes out.
    if (!m_repair)
        return;
    m_repair.reset();
    m_view.setRepairBarVisible(false);
    emit repairButtonVisibleChanged();
}

void ViewRootNavigation::repairCodePressed()
{
    if (!m_repair)
        return;
    std::optional<Promise> open;
    // Emptied before the signal and the resolve: receivers already read repairButtonVisible as
    // false, and a continuation that shows the button again stores a new promise that this press
    // does not touch.
    open.swap(m_repair);
    m_view.setRepairBarVisible(false);
    emit repairButtonVisibleChanged();
    open->resolve();
}

void ViewRootNavigation::showMainMenu() { m_view.showMainMenu(); }
void ViewRootNavigation::showLevelList() { m_view.showLevelListView(u"SERVER"_s, true); }
void ViewRootNavigation::showLoading(int levelIndex, bool help) { m_view.showLoadingScreen(levelIndex, help); }

void ViewRootNavigation::switchGameplayState(int state, bool afterFail)
{
    emit m_view.switchGameplayState(state, afterFail);
}

bool ViewRootNavigation::inventoryVisible(const QString &hero) const
{
    // An unknown name fails all three comparisons and gives false.
    return hero == u"main"_s ? m_mainInventory : hero == u"b1"_s ? m_b1Inventory : hero == u"b2"_s && m_b2Inventory;
}

void ViewRootNavigation::setInventoryVisible(const QString &hero, bool visible)
{
    bool *flag = hero == u"main"_s ? &m_mainInventory : hero == u"b1"_s ? &m_b1Inventory
               : hero == u"b2"_s ? &m_b2Inventory : nullptr;
    // Setting "b1" to true twice emits once; an unknown name changes nothing.
    if (!flag || *flag == visible)
        return;
    *flag = visible;
    // One signal serves all three properties, so their bindings are evaluated again whichever flag
    // changed.
    emit inventoriesChanged();
}

void ViewRootNavigation::setStepCounter(int steps)
{
    m_view.setStepCounter(steps);
}

void ViewRootNavigation::showLevelEditor() { m_view.showLevelEditor(); }
void ViewRootNavigation::showLevelGameplay() { m_view.showLevelGameplay(); }
void ViewRootNavigation::clearEditorGrid() { m_view.clearEditorGrid(); }
void ViewRootNavigation::prepareImage() { m_view.prepareImage(); }
void ViewRootNavigation::showEventStrips(const QList<int> &rows) { m_view.setEventStrips(rows); }
QString ViewRootNavigation::currentCharacter() const { return m_view.currentCharacter(); }
void ViewRootNavigation::requestCreateBlock(const QVariantMap &descriptor) { m_view.requestCreateBlock(descriptor); }
void ViewRootNavigation::cleanCodesFromClients() { m_view.cleanCodesFromClients(); }

} // namespace plunio
