#pragma once

#include "engine/recordfile.h"
#include "game/hostservices.h"

#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

class AppState;
class CompositionRoot;
class Game;
class ProgressNotice;

// The host functions of the standalone game: it keeps what a hosting player keeps, under the
// same keys ("showFirstStep", "showAppDownload", "doneLevelsArray", "coinsEarned" and a
// program document as JSON text under "savedCode" + level index), in the state file of a
// folder (the user's application data folder in the game). The file is read once, when the
// host is made, before the root's init: its values become the record init starts from and the
// game's finished levels (those of levels this edition ships) and coins. From then on every
// change is written at once; keys it does not know are kept as they are. A file that could not
// be used or written is logged, the main menu says that the progress is not kept, and the game
// goes on with what it holds in memory.
class StandaloneHost : public QObject, public HostServices
{
    Q_OBJECT
public:
    // The file's name in its folder.
    static inline const QString kFileName = QStringLiteral("state.json");

    StandaloneHost(CompositionRoot &root, const QString &folder, QObject *parent = nullptr);
    ~StandaloneHost() override;

    // "savedCode" + level index: the saved program goes into the game at once, before the
    // level's load goes on to build the editor from it. Other keys were handed over at start.
    void getStateByParamKey(const QString &paramKey) override;
    void saveStateByParamKey(const QString &paramKey, const QVariant &value) override;
    // This game is the only application of its package: the package's count is the
    // application's own "coinsEarned", so nothing more is kept.
    void savePackageStateByParamKey(const QString &paramKey, const QVariant &value) override;
    // Back to the start record, in memory and in the file: the finished levels, the coins and
    // the saved programs go.
    void clearAppState() override;
    // Writes what is held in memory once more when the last write failed.
    void keepNow() override;

    // What is kept now: the record in memory, which the file holds unless the last write failed.
    QJsonObject record() const { return m_record; }
    QString filePath() const { return m_file.filePath(); }

private:
    void restore();
    // The application state's record and the game's finished levels changed.
    void absorbState();
    void copyDoneLevelsToState();
    void keep(const QJsonObject &record);
    bool write();

    AppState &m_state;
    Game &m_game;
    ProgressNotice &m_notice;
    // Levels this edition ships; a finished level beyond them is none.
    int m_levelCount = 0;
    RecordFile m_file;
    QJsonObject m_record;
    // The last write failed: the file holds less than m_record.
    bool m_unwritten = false;
};

} // namespace plunio
