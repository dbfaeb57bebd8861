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
// composition root's item).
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

private:
    void install();
    void uninstall();

    QPointer<Tutorial> m_tutorial;
    std::unique_ptr<QuickTargetFinder> m_finder;
};

} // namespace plunio
