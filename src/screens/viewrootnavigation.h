#pragma once

#include "screens/navigation.h"

#include <QtCore/QObject>

#include <optional>

namespace plunio {

class Scheduler;
class ViewRoot;

// The game controller's navigation through the screen switcher: a retry is the switcher's
// levelSelected with the retry flag, the repair button answers through repairCodePressed().
class ViewRootNavigation : public QObject, public Navigation
{
    Q_OBJECT
    // The repair button is shown and waits for a press.
    Q_PROPERTY(bool repairButtonVisible READ repairButtonVisible NOTIFY repairButtonVisibleChanged)
    // Inventory panels of main, b1 and b2 on the gameplay screen.
    Q_PROPERTY(bool mainInventoryVisible MEMBER m_mainInventory NOTIFY inventoriesChanged)
    Q_PROPERTY(bool b1InventoryVisible MEMBER m_b1Inventory NOTIFY inventoriesChanged)
    Q_PROPERTY(bool b2InventoryVisible MEMBER m_b2Inventory NOTIFY inventoriesChanged)
public:
    ViewRootNavigation(ViewRoot &view, Scheduler &scheduler, QObject *parent = nullptr);

    int levelIndex() const override;
    void setLevelIndex(int index) override;
    bool runFromEditor() const override;
    void setRunFromEditor(bool on) override;
    bool isEditMode() const override;
    void reloadLevel() override;
    Promise showRepairCodeButton() override;
    void dropRepairCodeButton() override;
    void showMainMenu() override;
    void showLevelList() override;
    void showLoading(int levelIndex, bool help) override;
    void switchGameplayState(int state, bool afterFail) override;
    void setInventoryVisible(const QString &hero, bool visible) override;
    // Whether the inventory panel of hero ("main", "b1", "b2") is to be shown.
    bool inventoryVisible(const QString &hero) const;
    void setStepCounter(int steps) override;
    void showLevelEditor() override;
    void showLevelGameplay() override;
    void clearEditorGrid() override;
    void prepareImage() override;
    void showEventStrips(const QList<int> &rows) override;
    QString currentCharacter() const override;
    void requestCreateBlock(const QVariantMap &descriptor) override;
    void cleanCodesFromClients() override;

    bool repairButtonVisible() const { return m_repair.has_value(); }
    // The child pressed the mode bar's repair button.
    Q_INVOKABLE void repairCodePressed();

signals:
    void repairButtonVisibleChanged();
    void inventoriesChanged();

private:
    ViewRoot &m_view;
    Scheduler &m_scheduler;
    std::optional<Promise> m_repair;
    bool m_mainInventory = false;
    bool m_b1Inventory = false;
    bool m_b2Inventory = false;
};

} // namespace plunio
