// The game controller facade: construction, the wiring of its collaborators, its properties.
#include "game/game.h"

#include "board/boardmodel.h"
#include "board/cellanimations.h"
#include "board/grid.h"
#include "board/instructionmodel.h"
#include "board/levelserializable.h"
#include "board/recordlistmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "characters/boardpanel.h"
#include "characters/equipmentmodel.h"
#include "characters/ghost.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "dialogs/rundialogs.h"
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/playercontroller.h"
#include "editor/twoplayerlink.h"
#include "engine/engineblock.h"
#include "engine/queueengine.h"
#include "engine/recordtypes.h"
#include "engine/scheduler.h"
#include "game/enginecodeowner.h"
#include "game/gamerecords.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "screens/navigation.h"
#include "screens/progress.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>
#include <QtCore/QtDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;

// The game controller as the owner of a level file's "validCode".
class Game::ValidCodeOwner : public LevelSerializable
{
public:
    explicit ValidCodeOwner(Game &game) : m_game(game) {}
    void deserializeLevelValue(const QJsonValue &value) override
    {
        if (value.isObject())
            m_game.deserialize(value.toObject().toVariantMap());
    }
    QJsonValue serializeLevelValue() const override
    {
        return QJsonObject::fromVariantMap(m_game.serialize().toMap());
    }

private:
    Game &m_game;
};

Game::Game(const GameParts &parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_validCodeOwner(std::make_unique<ValidCodeOwner>(*this))
    , m_engineCodeOwner(std::make_unique<EngineCodeOwner>(parts.engine))
    , m_rules(*parts.field.panel, parts.network)
{
    wire();
}

Game::~Game()
{
    // The dialog set may outlive the game; its answers must not reach a destroyed one.
    m_parts.dialogs.setAnswers({});
}

void Game::wire()
{
    QueueEngine *engine = &m_parts.engine;
    m_parts.serializator.registerOwner(u"engineCode"_s, m_engineCodeOwner.get());
    m_parts.serializator.registerOwner(u"validCode"_s, m_validCodeOwner.get());
    m_parts.serializator.registerOwner(u"variables"_s, &m_parts.editor);

    Progress *progress = &m_parts.progress;
    connect(progress, &Progress::doneLevelsChanged, this, &Game::doneLevelsArrayChanged);
    connect(progress, &Progress::playerCodesChanged, this, &Game::playerCodesChanged);
    connect(progress, &Progress::coinsEarnedChanged, this, &Game::coinsEarnedChanged);
    connect(progress, &Progress::coinsEarnedAtPackageChanged, this, &Game::coinsEarnedAtPackageChanged);

    const TaskDispatcher heroes = m_parts.field.panel->dispatcher();
    engine->setDispatcher([this, heroes](const QVariant &action) -> TaskRunner {
        const TaskRunner perform = heroes(action);
        return [this, perform](SettleFunction resolve, SettleFunction reject, const QVariantMap &context,
                               const QVariantMap &globals) {
            const QString id = context.value(u"character"_s).toString();
            const QString character = id.isEmpty() ? u"main"_s : id;
            if (!hero(character)) {
                // A hero block for a hero the level does not place: a wrong action, so that
                // the run ends with its dialog instead of skipping on silently.
                resolve(QVariantMap{{u"type"_s, recordTypeName(RecordType::WrongAction)}, {u"robot"_s, character},
                                    {u"data"_s, u"NO_HERO"_s}});
                return;
            }
            if (!perform) {
                reject(QVariantMap{{u"type"_s, recordTypeName(RecordType::WrongAction)}, {u"robot"_s, character}});
                return;
            }
            perform(std::move(resolve), std::move(reject), context, globals);
        };
    });
    engine->setTaskMiddlewares({[this](const QVariant &record) { normalGameMiddleware(record); }});

    connect(engine, &QueueEngine::codeEnded, this, [this] {
        if (!m_parts.runner.running())
            return;
        setTicking(false);
        m_parts.engine.clearRunningEvents();
        m_parts.runner.setEvents({});
    });

    m_parts.runner.setMakeStep([this] { return makeStep(); });
    m_parts.runner.setInterval(m_parts.editor.robotSpeed());
    connect(&m_parts.editor, &EditorController::robotSpeedChanged, this, [this] {
        m_parts.runner.setInterval(m_parts.editor.robotSpeed());
        m_parts.field.environment->setRobotSpeed(m_parts.editor.robotSpeed());
    });
    connect(&m_parts.runner, &StepRunner::runningChanged, this,
            [this] { updateEditorLock(); });
    connect(&m_parts.runner, &StepRunner::stepCounterChanged, this, [this] {
        m_parts.navigation.setStepCounter(m_parts.runner.stepCounter());
    });
    connect(&m_parts.runner, &StepRunner::clockCounterEnd, this,
            [this] { follow(m_rules.judge(typedRecord(RecordType::CodeEnded), m_runActive, m_parts.runner.running())); });
    connect(&m_parts.runner, &StepRunner::tickRejected, this, &Game::stepFailed);

    m_parts.field.environment->setRobotSpeed(m_parts.editor.robotSpeed());
    m_parts.field.environment->setMessageHook(
        [this](const QString &type, const QString &note) { sendMessageEvent(type, note); });
    m_parts.field.environment->setCollisionHook(
        [this](const QString &hero, const QVariantMap &field) { sendCollisionMessage(hero, field); });

    if (m_parts.network) {
        // The heroes report failed actions the host's way while the role is set.
        const auto followRole = [this] { m_parts.field.environment->setIsServer(m_parts.network->isServer()); };
        followRole();
        connect(m_parts.network, &TwoPlayerLink::typeChanged, this, followRole);
    }

    RunDialogs::Answers answers;
    // Both leave the level as the win left it on the screen: the winning program back in the
    // engine and on the strip, the heroes on their start fields, ready to play again.
    answers.levelListChosen = [this] {
        markLevelFinished();
        backToTheWonLevel();
        m_parts.navigation.showLevelList();
    };
    // A host's unfinished dialog, once confirmed, starts the level again by itself.
    answers.hostLevelReload = [this] { resetBoardAndRetry(); };
    answers.winClosed = [this] {
        markLevelFinished();
        backToTheWonLevel();
    };
    m_parts.dialogs.setAnswers(std::move(answers));
}

void Game::setScaleClient(qreal scale)
{
    m_scaleFollowsWindow = false;
    if (qFuzzyCompare(scale, m_scaleClient))
        return;
    m_scaleClient = scale;
    emit scaleClientChanged();
}

void Game::setWindowHeight(int height)
{
    if (!m_scaleFollowsWindow || height <= 0)
        return;
    const qreal scale = std::ceil(100.0 * height / 768.0) / 100.0;
    if (qFuzzyCompare(scale, m_scaleClient))
        return;
    m_scaleClient = scale;
    emit scaleClientChanged();
}

QObject *Game::view() const { return m_parts.view; }
QObject *Game::gameController() const { return &m_parts.editor; }
QObject *Game::runner() const { return &m_parts.runner; }

int Game::levelIndex() const
{
    return m_parts.navigation.levelIndex();
}

QVariant Game::serialize() const
{
    if (m_validCode.isEmpty())
        return QVariantMap();
    return QJsonDocument::fromJson(m_validCode.toUtf8()).toVariant();
}

void Game::deserialize(const QVariant &validCode)
{
    const QString text = textOf(validCode);
    if (text == m_validCode)
        return;
    m_validCode = text;
    emit validCodeChanged();
}

} // namespace plunio
