/*
 * Ties the published tutorial to whichever window this item is in. install() builds a finder over
 * the window's content item, gives it to the tutorial and starts filtering the window's events;
 * uninstall() undoes this. The pair runs again whenever the tutorial or the window changes. The
 * filter only watches left clicks and passes events on.
 */
#include "tutorialscene.h"

#include "tutorial/tipbubble.h"
#include "tutorial/tutorial.h"

#include <QtGui/QMouseEvent>
#include <QtQuick/QQuickWindow>

namespace plunio {

TutorialScene::TutorialScene(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TutorialScene::~TutorialScene()
{
    uninstall();
}

void TutorialScene::setTutorial(Tutorial *tutorial)
{
    if (tutorial == m_tutorial)
        return;
    // Must come before m_tutorial changes, so that the old tutorial is the one to lose the finder.
    uninstall();
    m_tutorial = tutorial;
    install();
    emit tutorialChanged();
}

QQuickItem *TutorialScene::findTarget(const QString &objectName) const
{
    return m_finder ? m_finder->findItem(objectName) : nullptr;
}

void TutorialScene::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // uninstall() works on the window remembered in m_window, install() on the current one,
        // which may be null.
        uninstall();
        install();
    }
}

void TutorialScene::install()
{
    if (!m_tutorial || !window())
        return;
    m_finder = std::make_unique<QuickTargetFinder>(window()->contentItem(), this);
    m_tutorial->setFinder(m_finder.get());
    m_window = window();
    m_window->installEventFilter(this);
}

bool TutorialScene::letsThrough(const QPointF &scenePoint) const
{
    return m_tutorial && isVisible() && m_tutorial->engine()->tooltip()->letsThrough(mapFromScene(scenePoint));
}

bool TutorialScene::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool through = mouse->button() == Qt::LeftButton && letsThrough(mouse->scenePosition());
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressedThrough = through;
        } else if (std::exchange(m_pressedThrough, false) && through) {
            // After the release has reached the element and its click has done its work.
            QMetaObject::invokeMethod(this, [this] {
                if (m_tutorial)
                    m_tutorial->engine()->childPressed();
            }, Qt::QueuedConnection);
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

void TutorialScene::uninstall()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    m_pressedThrough = false;
    // The tutorial holds a bare pointer, so it is cleared before the finder is destroyed, but only
    // if it is still this one.
    if (m_tutorial && m_finder && m_tutorial->finder() == m_finder.get())
        m_tutorial->setFinder(nullptr);
    m_finder.reset();
}

} // namespace plunio
