#pragma once

#include "quicktargetfinder.h"
#include "tutorial/tutorial.h"

#include <QtCore/QPointer>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>

#include <memory>

namespace plunio {

// The tutorial's layer in the scene: while it is in a window, the tutorial finds its targets
// among that window's items and highlights them in this item's coordinates (it fills the
// composition root's item). It also sees the child's clicks that the mask lets through to the
// screen (pressed and released where the tip lets a press through) and tells the tutorial once
// the click has reached its element.
class TutorialScene : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The published tutorial (a plunio::Tutorial; anything else counts as none).
    Q_PROPERTY(QObject *publishedTutorial READ tutorial WRITE setTutorialObject NOTIFY tutorialChanged)
public:
    explicit TutorialScene(QQuickItem *parent = nullptr);
    ~TutorialScene() override;

    Tutorial *tutorial() const { return m_tutorial; }
    void setTutorial(Tutorial *tutorial);
    void setTutorialObject(QObject *tutorial) { setTutorial(qobject_cast<Tutorial *>(tutorial)); }
    // The item the tutorial would take for that name now (null when none): for tests.
    Q_INVOKABLE QQuickItem *findTarget(const QString &objectName) const;

signals:
    void tutorialChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void install();
    void uninstall();

    bool letsThrough(const QPointF &scenePoint) const;

    QPointer<Tutorial> m_tutorial;
    std::unique_ptr<QuickTargetFinder> m_finder;
    QPointer<QQuickWindow> m_window;
    // The child's press went through the mask and has not been released yet.
    bool m_pressedThrough = false;
};

} // namespace plunio
