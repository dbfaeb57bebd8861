#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

class EditorController;
class StepRunner;
class ViewRoot;

// The game controller in its start state: no level loaded, no reference solution, the step
// timer stopped. It reaches the engine only through the engine's invokable operations
// (deserialize), so any engine class can stand behind `queueEngine`.
class Game : public QObject
{
    Q_OBJECT
    // The program in the engine is the child's own (saved or host code), not the level's.
    Q_PROPERTY(bool playerCode MEMBER m_playerCode NOTIFY playerCodeChanged)
    // The level's reference solution as program-document JSON text ("" until a level is loaded).
    Q_PROPERTY(QString validCode MEMBER m_validCode NOTIFY validCodeChanged)
    // The level's starting program as program-document JSON text ("" until a level is loaded).
    Q_PROPERTY(QString engineCode MEMBER m_engineCode NOTIFY engineCodeChanged)
    // Row of the open level (-1: none).
    Q_PROPERTY(int levelIndex MEMBER m_levelIndex NOTIFY levelIndexChanged)
    // Coins earned in this application and in the whole package.
    Q_PROPERTY(int coinsEarned MEMBER m_coinsEarned NOTIFY coinsEarnedChanged)
    Q_PROPERTY(int coinsEarnedAtPackage MEMBER m_coinsEarnedAtPackage NOTIFY coinsEarnedAtPackageChanged)
    // Finished level positions and per-level programs, for a hosting root.
    Q_PROPERTY(QVariantList doneLevelsArray MEMBER m_doneLevelsArray NOTIFY doneLevelsArrayChanged)
    Q_PROPERTY(QVariantList playerCodes MEMBER m_playerCodes NOTIFY playerCodesChanged)
    // Flags a hosting root may set; all off here except the two first-visit offers.
    Q_PROPERTY(bool mobileVersion MEMBER m_mobileVersion NOTIFY mobileVersionChanged)
    Q_PROPERTY(bool showFirstStep MEMBER m_showFirstStep NOTIFY showFirstStepChanged)
    Q_PROPERTY(bool showAppDownload MEMBER m_showAppDownload NOTIFY showAppDownloadChanged)
    Q_PROPERTY(bool floorVersion MEMBER m_floorVersion NOTIFY floorVersionChanged)
    // Scale of a two-player client's frame: follows ceil(100 * window height / 768) / 100 until
    // it is set (init sets 1), then stays.
    Q_PROPERTY(qreal scaleClient READ scaleClient WRITE setScaleClient NOTIFY scaleClientChanged)
    // The screen switcher, the editor controller and the step timer.
    Q_PROPERTY(QObject *view READ view CONSTANT)
    Q_PROPERTY(QObject *gameController READ gameController CONSTANT)
    Q_PROPERTY(QObject *runner READ runner CONSTANT)
    // The welcome screen once it exists (null at start).
    Q_PROPERTY(QObject *viewWelcomeObj MEMBER m_viewWelcomeObj NOTIFY viewWelcomeObjChanged)
public:
    Game(QObject *engine, ViewRoot *view, EditorController *gameController, StepRunner *runner,
         QObject *parent = nullptr);

    qreal scaleClient() const { return m_scaleClient; }
    void setScaleClient(qreal scale);
    // Window height in pixels, followed by scaleClient until scaleClient is set.
    Q_INVOKABLE void setWindowHeight(int height);

    QObject *view() const;
    QObject *gameController() const;
    QObject *runner() const;

    // Level-file "validCode": the reference solution (a program document) kept as JSON text.
    Q_INVOKABLE QVariant serialize() const;
    Q_INVOKABLE void deserialize(const QVariant &validCode);

    // Developer loads: put the reference solution (codeLoad) or the starting program
    // (codeUnload) into the engine and rebuild the editor; an empty or unreadable program
    // leaves the engine as it is. Both put the mode bar on the event view.
    Q_INVOKABLE void codeLoad();
    Q_INVOKABLE void codeUnload();
    // A hosting root's stored program: marks it as the child's own and loads it into the engine.
    Q_INVOKABLE void loadCodeFromDB(const QVariant &code);
    // Rebuilds the editor from the engine's program (the editor is not there yet: announces it).
    Q_INVOKABLE void initBlocks(bool secondList = false);

signals:
    void playerCodeChanged();
    void validCodeChanged();
    void engineCodeChanged();
    void levelIndexChanged();
    void coinsEarnedChanged();
    void coinsEarnedAtPackageChanged();
    void doneLevelsArrayChanged();
    void playerCodesChanged();
    void mobileVersionChanged();
    void showFirstStepChanged();
    void showAppDownloadChanged();
    void floorVersionChanged();
    void scaleClientChanged();
    void viewWelcomeObjChanged();
    // The editor is to be rebuilt from the engine's program.
    void blocksRebuildRequested(bool secondList);

private:
    bool loadProgramText(const QString &text);

    QPointer<QObject> m_engine;
    ViewRoot *m_view;
    EditorController *m_gameController;
    StepRunner *m_runner;
    bool m_playerCode = false;
    QString m_validCode;
    QString m_engineCode;
    int m_levelIndex = -1;
    int m_coinsEarned = 0;
    int m_coinsEarnedAtPackage = 0;
    QVariantList m_doneLevelsArray;
    QVariantList m_playerCodes;
    bool m_mobileVersion = false;
    bool m_showFirstStep = true;
    bool m_showAppDownload = true;
    bool m_floorVersion = false;
    qreal m_scaleClient = 1.0;
    bool m_scaleFollowsWindow = true;
    QObject *m_viewWelcomeObj = nullptr;
};

} // namespace plunio
