#include "configurator/ghostrecorder.h"

#include "board/boardmodel.h"
#include "characters/boardpanel.h"
#include "configurator/leveleditor.h"
#include "configurator/levelsettingspanel.h"

using namespace Qt::StringLiterals;

namespace plunio {

QString GhostRecorder::markerType(const QString &hero)
{
    if (hero == u"main"_s)
        return u"PLUNIO"_s;
    if (hero == u"b1"_s)
        return u"VOVODIVU"_s;
    return {};
}

GhostRecorder::GhostRecorder(BoardModel &board, LevelEditor &editor, BoardPanel &ghosts,
                             const LevelSettingsPanel &settings, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_editor(editor)
    , m_ghosts(ghosts)
    , m_settings(settings)
{
    connect(&m_editor, &LevelEditor::ghostCellClicked, this, &GhostRecorder::cellClicked);
    connect(&m_settings, &LevelSettingsPanel::changed, this, &GhostRecorder::visibilityChanged);
    connect(&m_board, &BoardModel::fieldChanged, this, &GhostRecorder::visibilityChanged);
    connect(&m_board, &QAbstractItemModel::modelReset, this, [this] {
        // A recording that outlives its board (a level opened again) restores onto the new one,
        // which holds none of the old marks.
        if (!m_recording.isEmpty())
            m_backup = m_board.getBackupModel();
        emit visibilityChanged();
    });
}

bool GhostRecorder::isButtonVisible(const QString &hero) const
{
    // The recording hero's button stays while its own START is marked, and when ghost mode is
    // switched off meanwhile, so the recording can always end and put the marked fields back.
    return isRecording(hero) || (m_settings.ghostMode() && m_board.startIndex(hero) >= 0);
}

QVariantList GhostRecorder::path(const QString &hero) const
{
    if (hero == u"main"_s)
        return m_mainPath;
    if (hero == u"b1"_s)
        return m_b1Path;
    return {};
}

void GhostRecorder::buttonClicked(const QString &hero)
{
    if (markerType(hero).isEmpty() || !isButtonVisible(hero))
        return;
    if (m_recording.isEmpty())
        start(hero);
    else if (m_recording == hero)
        stop();
}

void GhostRecorder::start(const QString &hero)
{
    m_backup = m_board.getBackupModel();
    (hero == u"main"_s ? m_mainPath : m_b1Path).clear();
    m_recording = hero;
    m_editor.setRecordGhostMode(true);
    emit recordingChanged();
    emit pathChanged();
    emit visibilityChanged();
}

void GhostRecorder::cellClicked(int index)
{
    if (m_recording.isEmpty() || !m_board.contains(index))
        return;
    (m_recording == u"main"_s ? m_mainPath : m_b1Path).append(index);
    m_board.merge(index, {{u"type"_s, markerType(m_recording)}});
    emit pathChanged();
}

void GhostRecorder::stop()
{
    const QString hero = m_recording;
    m_recording.clear();
    m_editor.setRecordGhostMode(false);
    // The board first: the ghost takes the path once its hero's START is back.
    m_board.removeGhostPath(markerType(hero), m_backup);
    m_backup.clear();
    m_ghosts.setGhostPath(hero, path(hero));
    emit recordingChanged();
    emit visibilityChanged();
}

} // namespace plunio
