#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariantList>

namespace plunio {

class BoardModel;
class BoardPanel;
class LevelEditor;
class LevelSettingsPanel;

// The two ghost-path recording buttons of the settings panel, Plunio's ("main") and Vovodivu's
// ("b1"): one records at a time. While it records, every clicked cell is appended to its path
// and marked on the board by the hero's marker type; the second click of the button hands the
// path to the hero's ghost and puts the marked fields back as they were.
class GhostRecorder : public QObject
{
    Q_OBJECT
    // The hero whose path is being recorded ("main", "b1"; "" while none is).
    Q_PROPERTY(QString recording READ recording NOTIFY recordingChanged)
    // The buttons show (ghost mode on and the hero starts on the board, or it is recording).
    Q_PROPERTY(bool mainVisible READ mainVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool b1Visible READ b1Visible NOTIFY visibilityChanged)
    // The path recorded last or being recorded, by hero.
    Q_PROPERTY(QVariantList mainPath READ mainPath NOTIFY pathChanged)
    Q_PROPERTY(QVariantList b1Path READ b1Path NOTIFY pathChanged)

public:
    // The type a recorded field of that hero gets ("PLUNIO", "VOVODIVU"; "" for other heroes).
    static QString markerType(const QString &hero);

    // None is owned.
    GhostRecorder(BoardModel &board, LevelEditor &editor, BoardPanel &ghosts, const LevelSettingsPanel &settings,
                  QObject *parent = nullptr);

    QString recording() const { return m_recording; }
    bool isRecording(const QString &hero) const { return !m_recording.isEmpty() && m_recording == hero; }
    bool isButtonVisible(const QString &hero) const;
    bool mainVisible() const { return isButtonVisible(QStringLiteral("main")); }
    bool b1Visible() const { return isButtonVisible(QStringLiteral("b1")); }
    QVariantList path(const QString &hero) const;
    QVariantList mainPath() const { return path(QStringLiteral("main")); }
    QVariantList b1Path() const { return path(QStringLiteral("b1")); }

    // A click of that hero's button: starts its recording when none is under way, ends it when
    // it is the one recording, and does nothing while the other hero records.
    Q_INVOKABLE void buttonClicked(const QString &hero);

public slots:
    void cellClicked(int index);

signals:
    void recordingChanged();
    void visibilityChanged();
    void pathChanged();

private:
    void start(const QString &hero);
    void stop();

    BoardModel &m_board;
    LevelEditor &m_editor;
    BoardPanel &m_ghosts;
    const LevelSettingsPanel &m_settings;
    QString m_recording;
    QVariantList m_mainPath;
    QVariantList m_b1Path;
    // The board as it was when the recording started.
    QVariantList m_backup;
};

} // namespace plunio
