// Entry of every Qt Quick Test executable: the game's modules and content are linked in, so the
// tests import them as the game does.
#include "animationclock.h"
#include "testsupport.h"

#include "plunio_qml_plugins.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuickTest/quicktest.h>

class PlunioQuickTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        plunio::test::prepareEngine(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("animationClock"), &m_clock);
    }

private:
    plunio::test::AnimationClock m_clock;
};

QUICK_TEST_MAIN_WITH_SETUP(plunio, PlunioQuickTestSetup)

#include "quicktest_main.moc"
