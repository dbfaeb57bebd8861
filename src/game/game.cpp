#include "game/game.h"

#include "game/editorcontroller.h"
#include "game/metacall.h"
#include "game/steprunner.h"
#include "screens/viewroot.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QtDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

Game::Game(QObject *engine, ViewRoot *view, EditorController *gameController, StepRunner *runner,
           QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_view(view)
    , m_gameController(gameController)
    , m_runner(runner)
{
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

QObject *Game::view() const { return m_view; }
QObject *Game::gameController() const { return m_gameController; }
QObject *Game::runner() const { return m_runner; }

QVariant Game::serialize() const
{
    if (m_validCode.isEmpty())
        return QVariant();
    return QJsonDocument::fromJson(m_validCode.toUtf8()).toVariant();
}

void Game::deserialize(const QVariant &validCode)
{
    QString text;
    if (validCode.typeId() == QMetaType::QString)
        text = validCode.toString();
    else if (validCode.isValid() && !validCode.isNull())
        text = QString::fromUtf8(QJsonDocument::fromVariant(validCode).toJson(QJsonDocument::Compact));
    if (text == m_validCode)
        return;
    m_validCode = text;
    emit validCodeChanged();
}

bool Game::loadProgramText(const QString &text)
{
    if (text.isEmpty())
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        // A broken program must not wipe the child's work in the engine.
        qWarning().noquote() << u"Program not loaded:"_s << error.errorString();
        return false;
    }
    if (!invokeWithArgument(m_engine, "deserialize", doc.toVariant()))
        return false;
    initBlocks();
    return true;
}

void Game::codeLoad()
{
    loadProgramText(m_validCode);
    m_view->switchModeBarTo(u"STATE_EVENT"_s);
}

void Game::codeUnload()
{
    loadProgramText(m_engineCode);
    m_view->switchModeBarTo(u"STATE_EVENT"_s);
}

void Game::loadCodeFromDB(const QVariant &code)
{
    if (!m_playerCode) {
        m_playerCode = true;
        emit playerCodeChanged();
    }
    invokeWithArgument(m_engine, "deserialize", code);
}

void Game::initBlocks(bool secondList)
{
    emit blocksRebuildRequested(secondList);
}

} // namespace plunio
