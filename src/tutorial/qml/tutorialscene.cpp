#include "tutorialscene.h"

#include "tutorial/tutorial.h"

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
}

void TutorialScene::uninstall()
{
    if (m_tutorial && m_finder && m_tutorial->finder() == m_finder.get())
        m_tutorial->setFinder(nullptr);
    m_finder.reset();
}

} // namespace plunio
