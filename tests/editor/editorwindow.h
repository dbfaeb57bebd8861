#pragma once

// The game's own objects in a real window showing the code editor's regions with the popup
// layer above them, as the screen switcher stacks them; presses land on items found by their
// object names, as a child's clicks do.
#include "editorsteps.h"
#include "testsupport.h"

#include "board/globallevellist.h"
#include "engine/queueengine.h"
#include "game/game.h"
#include "screens/viewroot.h"
#include "shell/compositionroot.h"
#include "shell/translations.h"
#include "uikit/layoutsystem.h"

#include <QtCore/QDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QtTest>

#include <memory>

class EditorWindow
{
public:
    // The shared objects in `language` ("pl" or "en"); no level is open yet.
    explicit EditorWindow(const QString &language)
    {
        m_view = std::make_unique<QQuickView>();
        plunio::test::prepareEngine(*m_view->engine());
        m_root = plunio::test::sharedObjects(*m_view->engine());
        if (m_root)
            m_root->translations().initTranslations(QStringLiteral("qrc:/plunioapp/"), QString(), language);
    }

    plunio::CompositionRoot &root() const { return *m_root; }
    QQuickView &view() const { return *m_view; }
    plunio::QueueEngine &engine() const
    {
        return *qobject_cast<plunio::QueueEngine *>(m_root->object(QStringLiteral("queueEngine")));
    }
    template <typename T> T *shared(const QString &id) const { return qobject_cast<T *>(m_root->object(id)); }

    // Opens basic-<level> from the course's level list and shows the scene at that size; the
    // caller checks QTest::currentTestFailed().
    void open(int level, int width = 1024, int height = 768)
    {
        QVERIFY(m_root);
        const QString folder = QStringLiteral(":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/");
        QStringList urls;
        for (const QString &name : QDir(folder).entryList({QStringLiteral("basic-*.json")}, QDir::Files))
            urls << QStringLiteral("qrc") + folder + name;
        shared<plunio::GlobalLevelList>(QStringLiteral("globalLevelList"))->initFromURLs(urls);
        plunio::ViewRoot &view = m_root->viewRoot();
        view.setLevelIndex(level);
        emit view.levelSelected(level, false, false, false);
        QVERIFY2(m_root->game().loadError().isEmpty(), qPrintable(m_root->game().loadError()));
        QVERIFY(m_root->game().levelUrl().endsWith(QStringLiteral("basic-%1.json").arg(level)));

        auto *layout = shared<plunio::LayoutSystem>(QStringLiteral("zr_layoutSystem"));
        layout->setDisplayWidth(width);
        layout->setDisplayHeight(height);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(width, height);
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/qml/EditorScene.qml")));
        QVERIFY2(m_view->status() == QQuickView::Ready,
                 qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // The last visible item of that name, under the visible item `within` (the whole scene
    // when empty); null when there is none.
    QQuickItem *item(const QString &name, const QString &within = {}) const
    {
        QQuickItem *root = within.isEmpty() ? m_view->rootObject() : item(within);
        return root ? plunio::test::lastVisibleItem(root, name) : nullptr;
    }

    // The visible block view that draws `block` (a BlockItem of the strip); null when none does.
    QQuickItem *itemShowing(const QObject *block) const
    {
        return editortest::itemShowing(m_view->rootObject(), block);
    }

    // A click at a point of the item of that name given as fractions of its size (its centre
    // by default).
    void press(const QString &name, const QString &within = {}, qreal fx = 0.5, qreal fy = 0.5)
    {
        QTest::qWait(20);
        QQuickItem *target = item(name, within);
        QVERIFY2(target, qPrintable(QStringLiteral("no visible item ") + name
                                    + (within.isEmpty() ? QString() : QStringLiteral(" in ") + within)));
        click(*target, fx, fy);
    }
    void click(QQuickItem &target, qreal fx = 0.5, qreal fy = 0.5)
    {
        plunio::test::clickItem(*m_view, target, fx, fy);
    }

    QString shot(const QString &name)
    {
        QTest::qWait(100);
        return plunio::test::writeScreenshot(*m_view, name);
    }

private:
    std::unique_ptr<QQuickView> m_view;
    plunio::CompositionRoot *m_root = nullptr;
};
