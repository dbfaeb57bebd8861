/*
 * Carries out New, Open, Save and Save As for the level being edited and keeps the title, the
 * notice and a save that waits for an answer. New and Open both go through one replacing step, and
 * the file and title change only after it succeeds. Save As takes the level as JSON, has its
 * solution played and either writes it or parks it with its path until the designer confirms or
 * declines. A non-empty pending path is what marks a save as waiting. The describing functions
 * turn errors and verdicts into texts of the editor's language.
 */
#include "configurator/editedlevel.h"

#include "board/fieldrecord.h"
#include "board/levelbounds.h"
#include "board/serializator.h"
#include "configurator/levelfiles.h"
#include "engine/outcome.h"
#include "uikit/apptexts.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>

using namespace Qt::StringLiterals;

namespace plunio {

EditedLevel::EditedLevel(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    // The title is derived from the current file, so a change there has to be passed on as a
    // change of the title.
    connect(&m_parts.files, &LevelFiles::currentFileChanged, this, &EditedLevel::titleChanged);
}

int EditedLevel::minSide() const { return LevelBounds::MinSide; }
int EditedLevel::maxColumns() const { return LevelBounds::MaxColumns; }
int EditedLevel::maxRows() const { return LevelBounds::MaxRows; }

QString EditedLevel::title() const
{
    // A file's name wins over the new-level mark. Only the last suffix is cut, so "maze.v2.json"
    // shows as "maze.v2".
    const QString file = m_parts.files.currentFile();
    if (!file.isEmpty())
        return QFileInfo(file).completeBaseName();
    return m_new ? text(u"files.newLevel"_s) : QString();
}

QString EditedLevel::text(const QString &key, const QStringList &args) const
{
    // Places are filled from the highest number down, so with ten or more arguments the text for
    // %1 cannot eat the front of %10. Without a table the bare key is returned, without the prefix
    // a table lookup adds.
    QString t = m_parts.texts ? m_parts.texts->appTr(u"app.views.levelEditor."_s + key).toString() : key;
    // Filled by hand: a table without the text gives back its key, which has no places to fill.
    for (qsizetype i = args.size(); i > 0; --i)
        t.replace(u'%' + QString::number(i), args.at(i - 1));
    return t;
}

// Emits even when the text is the same as before, so a repeated failure is announced again.
void EditedLevel::tell(const QString &notice, bool failed)
{
    m_notice = notice;
    m_failed = failed;
    emit noticeChanged();
}

void EditedLevel::setNew(bool on)
{
    if (on == m_new)
        return;
    m_new = on;
    emit titleChanged();
}

// The path is tested because unproven() reads it; the level and the explanation are meaningful
// only while it is set. With nothing pending no signal goes out.
void EditedLevel::clearPending()
{
    if (m_pendingPath.isEmpty())
        return;
    m_pendingPath.clear();
    m_pendingLevel = {};
    m_unprovenText.clear();
    emit unprovenChanged();
}

// A waiting save is dropped before the load, since it belongs to the level being replaced, and it
// stays dropped if the load fails. On false the callers ask the serializator for the error.
bool EditedLevel::replace(const QJsonObject &level)
{
    clearPending();
    if (!m_parts.load(level))
        return false;
    emit levelReplaced();
    return true;
}

bool EditedLevel::newLevel(int columns, int rows)
{
    // Refused before the fields are built, so the size of the loop below stays within the board
    // limits.
    if (!LevelBounds::boardFits(columns, rows)) {
        tell(describe(LevelError::boardTooLarge(columns, rows), text(u"files.newLevel"_s)), true);
        return false;
    }
    QJsonObject level = m_parts.serializator.startRecord();
    // One record is made and repeated: a board of 3 columns and 2 rows gets 6 equal fields.
    const QJsonObject field = FieldRecord(m_parts.newField).toJson();
    QJsonArray fields;
    for (int i = 0; i < columns * rows; ++i)
        fields.append(field);
    level.insert(u"board"_s, QJsonObject{{u"columns"_s, columns}, {u"rows"_s, rows}, {u"fields"_s, fields}});
    if (!replace(level)) {
        tell(describe(m_parts.serializator.error(), text(u"files.newLevel"_s)), true);
        return false;
    }
    // Reached only once the new level is loaded, so a failed New leaves the level tied to its
    // file.
    m_parts.files.forgetFile();
    setNew(true);
    tell(text(u"files.made"_s, {QString::number(columns), QString::number(rows)}), false);
    emit newLevelMade();
    return true;
}

// Reading and loading can each fail, and both failures end in the same notice. The current file
// and the new-level mark are touched only after both succeed.
bool EditedLevel::open(const QString &path)
{
    QJsonObject level;
    LevelError error = m_parts.files.read(path, &level);
    // Checked whole before the game's models are touched, so a bad file changes nothing.
    if (error.isNone() && !replace(level))
        error = m_parts.serializator.error();
    if (!error.isNone()) {
        qInfo().noquote() << u"Level file not opened:"_s << path << u"-"_s << error.text();
        tell(describe(error, path), true);
        return false;
    }
    m_parts.files.setCurrentFile(path);
    setNew(false);
    tell(text(u"files.opened"_s, {QFileInfo(path).fileName()}), false);
    return true;
}

void EditedLevel::save()
{
    const QString file = m_parts.files.currentFile();
    if (file.isEmpty()) {
        emit saveAsNeeded();
        return;
    }
    // A plain save takes the whole Save As path, so the solution is played here too.
    saveAs(file);
}

void EditedLevel::saveAs(const QString &path)
{
    // A fresh save attempt replaces an older one still waiting for its answer.
    clearPending();
    // A path such as "/levels/" is refused as well, because it names a folder and leaves the file
    // name empty.
    if (!QFileInfo(path).isAbsolute() || QFileInfo(path).fileName().isEmpty()) {
        tell(text(u"files.notLocal"_s, {path}), true);
        return;
    }
    // The solution is played on the very document that is written or parked, so edits made while
    // the question is open do not get into that file.
    const QJsonObject level = m_parts.serializator.serializeLevel();
    const SolutionVerdict verdict = m_parts.prove ? m_parts.prove(level) : SolutionVerdict{};
    if (verdict.winsEveryRun()) {
        write(path, level, u"files.savedProven"_s);
        return;
    }
    // Nothing is written yet. The save goes on in saveWithoutSolution() or ends in keepUnsaved().
    m_pendingPath = path;
    m_pendingLevel = level;
    m_unprovenText = describe(verdict);
    emit unprovenChanged();
}

void EditedLevel::saveWithoutSolution()
{
    if (m_pendingPath.isEmpty())
        return;
    // Both copies are taken before clearPending() empties the members.
    const QString path = m_pendingPath;
    QJsonObject level = m_pendingLevel;
    clearPending();
    // The file says nothing false: a solution that does not win is no reference solution.
    level.insert(u"validCode"_s, m_parts.serializator.startRecord().value(u"validCode"_s));
    write(path, level, u"files.savedWithoutSolution"_s);
}

void EditedLevel::keepUnsaved()
{
    if (m_pendingPath.isEmpty())
        return;
    clearPending();
    tell(text(u"files.notSaved"_s), false);
}

// The new-level mark and the file both go, which leaves the title empty for the level list's own
// title to show.
void EditedLevel::levelListLevelOpened()
{
    clearPending();
    m_parts.files.forgetFile();
    setNew(false);
    // The check spares listeners a change signal when there is no notice to take away.
    if (!m_notice.isEmpty())
        tell(QString(), false);
}

void EditedLevel::write(const QString &path, const QJsonObject &level, const QString &noticeKey)
{
    // An empty string from the files means success. On failure the new-level mark stays and
    // saved() is not emitted.
    const QString error = m_parts.files.write(path, level);
    if (!error.isEmpty()) {
        tell(text(u"files.writeFailed"_s, {path, error}), true);
        return;
    }
    setNew(false);
    tell(text(noticeKey, {QFileInfo(path).fileName()}), false);
    emit saved(path);
}

QString EditedLevel::describe(const LevelError &error, const QString &path) const
{
    // A path with no file name part is shown whole. New passes its own label here in place of a
    // path.
    const QString file = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    // One decimal: 1572864 bytes read as "1.5".
    const auto megabytes = [](qint64 bytes) { return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1); };
    using K = LevelError::Kind;
    switch (error.kind) {
    case K::None:
        return {};
    case K::CannotRead:
        return text(u"files.cannotRead"_s, {file, error.detail});
    case K::Empty:
        return text(u"files.empty"_s, {file});
    case K::TooLarge:
        return text(u"files.tooLarge"_s, {file, megabytes(error.bytes), megabytes(error.limit)});
    case K::NotJson:
        return text(u"files.notJson"_s, {file, QString::number(error.bytes)});
    case K::NotALevel:
        return text(u"files.notALevel"_s, {file});
    case K::WrongType: {
        // The detail is matched by its exact wording, so a changed wording where the error is made
        // would fall through to the object-or-list text.
        const QString type = error.detail == u"a list"_s     ? u"files.type.list"_s
                             : error.detail == u"an object"_s ? u"files.type.object"_s
                                                              : u"files.type.objectOrList"_s;
        return text(u"files.wrongType"_s, {file, error.key, text(type)});
    }
    case K::BoardTooLarge:
        return text(u"files.boardTooLarge"_s, {file, QString::number(error.columns), QString::number(error.rows),
                                               QString::number(LevelBounds::MaxColumns),
                                               QString::number(LevelBounds::MaxRows)});
    case K::BadValue: {
        // What the key must hold, in the loaded language; the reader's own detail goes to the log.
        const QString valueKey = u"files.values."_s + error.key;
        const QString expected = text(valueKey);
        // A table without the entry answers with the full key, and then the general wording takes
        // its place.
        const bool known = expected != u"app.views.levelEditor."_s + valueKey;
        return text(u"files.badValue"_s, {file, error.key, known ? expected : text(u"files.values.other"_s)});
    }
    }
    return {};
}

QString EditedLevel::describe(const SolutionVerdict &verdict) const
{
    // A verdict with no runs is told as a missing solution, since there is no outcome to describe.
    if (verdict.missing || verdict.runs == 0)
        return text(u"proof.missing"_s);
    // Seeds count from 0 and are shown from 1, so seed 0 reads as run 1.
    return text(u"proof.loses"_s, {describeOutcome(verdict.outcome),
                                   text(verdict.fast ? u"proof.fast"_s : u"proof.normal"_s),
                                   QString::number(verdict.seed + 1), QString::number(verdict.wins),
                                   QString::number(verdict.runs)});
}

QString EditedLevel::describeOutcome(const QString &outcome) const
{
    if (outcome == u"refused"_s || outcome == u"stalled"_s)
        return text(u"proof.outcome."_s + outcome);
    // Everything after the first ": " is kept, so "load-error: board: too wide" gives "board: too
    // wide".
    if (outcome.startsWith(u"load-error"_s))
        return text(u"proof.outcome.loadError"_s, {outcome.section(u": "_s, 1)});
    const Outcome o = Outcome::fromString(outcome);
    switch (o.kind) {
    case Outcome::Kind::WrongCode: {
        // The usual causes in words; any other by its name.
        const QString key = u"proof.cause."_s + o.cause;
        const QString cause = text(key);
        // Comparing the end catches an untranslated key both with the table's prefix and without
        // it.
        return text(u"proof.outcome.wrongCode"_s, {cause.endsWith(key) ? o.cause : cause});
    }
    case Outcome::Kind::Unfinished:
        switch (outcomeCauseOf(o.cause)) {
        case OutcomeCause::CoinsLeft: return text(u"proof.outcome.coinsLeft"_s);
        case OutcomeCause::Darkness: return text(u"proof.outcome.darkness"_s);
        default: return text(u"proof.outcome.unfinished"_s);
        }
    case Outcome::Kind::TooLongCode:
        return text(u"proof.outcome.tooLong"_s);
    default:
        return text(u"proof.outcome.other"_s, {outcome});
    }
}

} // namespace plunio
