#pragma once

#include "tutorial/tutorialengine.h"
#include "tutorial/tutorialtarget.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace plunio {

// The tutorial as the composition root publishes it ("tutorial"): the engine with its script,
// and the place where the view installs the finder of the elements on screen (the view knows
// the scene; the engine only asks for targets by name).
class Tutorial : public QObject
{
    Q_OBJECT
    Q_PROPERTY(plunio::TutorialEngine *engine READ engine CONSTANT)
    // Why the last loadScript() failed; empty after a good load.
    Q_PROPERTY(QString loadError READ loadError NOTIFY scriptLoaded)
public:
    Tutorial(Scheduler &scheduler, TutorialSounds sounds, QObject *parent = nullptr);
    ~Tutorial() override;

    TutorialEngine *engine() const { return m_engine; }
    QString loadError() const { return m_loadError; }

    // Reads the script file at url (qrc: or a local file). On failure the engine keeps no
    // script (no level has a tutorial), loadError() says why, and false is answered.
    Q_INVOKABLE bool loadScript(const QUrl &url);
    // The finder the engine asks from now on (not owned); null: no scene, every lookup fails.
    void setFinder(TutorialTargetFinder *finder);
    TutorialTargetFinder *finder() const { return m_finder; }

signals:
    void scriptLoaded();

private:
    class Forwarder;
    std::unique_ptr<Forwarder> m_forwarder;
    TutorialTargetFinder *m_finder = nullptr;
    TutorialEngine *m_engine;
    QString m_loadError;
};

} // namespace plunio
