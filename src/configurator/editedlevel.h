#pragma once

#include "board/levelerror.h"
#include "configurator/solutionverdict.h"

#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class AppTexts;
class LevelFiles;
class Serializator;

// The level the editor edits, as the designer's document, and the roads of the top bar's New,
// Open, Save and Save As. A new level and an opened file start from the start record, so they
// carry nothing of the level before them; after New, Save asks for a file as Save As does.
// Before every save the reference solution is played (SolutionCheck): a solution that wins is
// saved with the level, one that does not is saved only once the designer confirms, and then
// the file holds no reference solution rather than a false one. What each road came to is told
// in the editor's language (notice), a failure with what is wrong.
class EditedLevel : public QObject
{
    Q_OBJECT
    // The level's name for the top bar: its file's name, "new level" after New; empty while it
    // is the level-list level it was opened as (the top bar shows that level's own title).
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // What the last New, Open or save came to (empty before the first); failed says it failed.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY noticeChanged)
    // A save waits for the designer: its solution does not win (why: unprovenText).
    Q_PROPERTY(bool unproven READ unproven NOTIFY unprovenChanged)
    Q_PROPERTY(QString unprovenText READ unprovenText NOTIFY unprovenChanged)
    // The sides New may give a board.
    Q_PROPERTY(int minSide READ minSide CONSTANT)
    Q_PROPERTY(int maxColumns READ maxColumns CONSTANT)
    Q_PROPERTY(int maxRows READ maxRows CONSTANT)

public:
    // Loads a whole, checked level document into the game's models; false when it could not.
    using Loader = std::function<bool(const QJsonObject &level)>;

    struct Parts
    {
        Serializator &serializator;
        LevelFiles &files;
        Loader load;
        SolutionCheck prove;
        // The editor's texts (may be null: English).
        const AppTexts *texts = nullptr;
        // The record of every field of a new board (the fields palette's first entry).
        QVariantMap newField;
    };

    explicit EditedLevel(Parts parts, QObject *parent = nullptr);

    QString title() const;
    QString notice() const { return m_notice; }
    bool failed() const { return m_failed; }
    bool unproven() const { return !m_pendingPath.isEmpty(); }
    QString unprovenText() const { return m_unprovenText; }
    int minSide() const;
    int maxColumns() const;
    int maxRows() const;

    // New: a board of `columns` x `rows` fields of the new-board record, everything else at its
    // start value; the level belongs to no file yet.
    Q_INVOKABLE bool newLevel(int columns, int rows);
    // Open: the level file at `path` replaces the level, or, when it cannot, nothing changes.
    Q_INVOKABLE bool open(const QString &path);
    // Save: into the level's file; without one, asks for a file (saveAsNeeded).
    Q_INVOKABLE void save();
    // Save As into `path` (an absolute local path).
    Q_INVOKABLE void saveAs(const QString &path);
    // The designer's answer to a solution that does not win: save the level without it, or not.
    Q_INVOKABLE void saveWithoutSolution();
    Q_INVOKABLE void keepUnsaved();
    // A level opened afresh from the level list: no file, nothing told.
    void levelListLevelOpened();

signals:
    void titleChanged();
    void noticeChanged();
    void unprovenChanged();
    // Save found no file to write into: the editor asks for one.
    void saveAsNeeded();
    // New or Open replaced the level.
    void levelReplaced();
    void newLevelMade();
    void saved(const QString &path);

private:
    bool replace(const QJsonObject &level);
    void write(const QString &path, const QJsonObject &level, const QString &noticeKey);
    void tell(const QString &text, bool failed);
    void setNew(bool on);
    void clearPending();
    // A text of the editor's table with its arguments filled in.
    QString text(const QString &key, const QStringList &args = {}) const;
    QString describe(const LevelError &error, const QString &path) const;
    QString describe(const SolutionVerdict &verdict) const;
    QString describeOutcome(const QString &outcome) const;

    Parts m_parts;
    bool m_new = false;
    QString m_notice;
    bool m_failed = false;
    QString m_pendingPath;
    QJsonObject m_pendingLevel;
    QString m_unprovenText;
};

} // namespace plunio
