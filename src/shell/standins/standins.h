#pragma once

// Placeholders for the shared objects that other subsystems are building. Each class holds the
// start state that code elsewhere already reads; the composition root creates one per id and
// each will be replaced there, one line per id, by the real class.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio::standin {

// Common part of the level-file owners: serialize() gives what deserialize() took.
class LevelPart : public QObject
{
    Q_OBJECT
    // Number of entries held (0 at start).
    Q_PROPERTY(int count READ count NOTIFY contentChanged)
public:
    explicit LevelPart(const QVariant &empty, QObject *parent = nullptr);
    int count() const;
    Q_INVOKABLE QVariant serialize() const { return m_content; }
    Q_INVOKABLE void deserialize(const QVariant &content);
    Q_INVOKABLE void clear();
signals:
    void contentChanged();
private:
    QVariant m_empty;
    QVariant m_content;
};

// queueEngine: no blocks, no event loops, no running event type.
class EngineStandin : public QObject
{
    Q_OBJECT
    // The task dispatcher and the middleware chain, set by the game controller.
    Q_PROPERTY(QVariant dispatcher MEMBER m_dispatcher NOTIFY dispatcherChanged)
    Q_PROPERTY(QVariantList taskMiddlewares MEMBER m_taskMiddlewares NOTIFY taskMiddlewaresChanged)
    // The event type now running ("" when none).
    Q_PROPERTY(QString runningEventType READ runningEventType CONSTANT)
    // The program holds an EMPTY block.
    Q_PROPERTY(bool isAnyEmptyBlock READ isAnyEmptyBlock CONSTANT)
public:
    explicit EngineStandin(QObject *parent = nullptr) : QObject(parent) {}
    QString runningEventType() const { return {}; }
    bool isAnyEmptyBlock() const { return false; }
    Q_INVOKABLE void clearAll() {}
    Q_INVOKABLE void stop() {}
    Q_INVOKABLE QVariantMap serialize() const { return {}; }
    Q_INVOKABLE void deserialize(const QVariant &document) { Q_UNUSED(document); }
signals:
    void dispatcherChanged();
    void taskMiddlewaresChanged();
private:
    QVariant m_dispatcher;
    QVariantList m_taskMiddlewares;
};

// zr_style: the castle theme's colour slots and spacing that the shell's own views use.
class StyleStandin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
    Q_PROPERTY(QVariantMap images READ empty CONSTANT)
    Q_PROPERTY(QVariantMap icons READ empty CONSTANT)
    // Design pixels between elements.
    Q_PROPERTY(int spacing READ spacing CONSTANT)
    Q_PROPERTY(int radius READ radius CONSTANT)
    // Pixel size of a first-level heading.
    Q_PROPERTY(int header1FontSize READ header1FontSize CONSTANT)
public:
    explicit StyleStandin(QObject *parent = nullptr) : QObject(parent) {}
    QVariantMap colors() const;
    QVariantMap empty() const { return {}; }
    int spacing() const { return 10; }
    int radius() const { return 10; }
    int header1FontSize() const { return 36; }
};

// zr_layoutSystem: the 1024x768 design at scale 1.
class LayoutSystemStandin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal actualVerticalFactor READ one CONSTANT)
    Q_PROPERTY(qreal actualFontScaleFactor READ one CONSTANT)
public:
    explicit LayoutSystemStandin(QObject *parent = nullptr) : QObject(parent) {}
    qreal one() const { return 1.0; }
};

// gameAudioPlayer: every operation is silent.
class AudioPlayerStandin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool globalMuted MEMBER m_globalMuted NOTIFY globalMutedChanged)
public:
    explicit AudioPlayerStandin(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void btnClickSoundPlay() {}
    Q_INVOKABLE void moveSoundPlay(const QVariant &robot = {}) { Q_UNUSED(robot); }
    Q_INVOKABLE void collectSoundPlay() {}
    Q_INVOKABLE void trapSoundPlay() {}
    Q_INVOKABLE void bombSoundPlay() {}
    Q_INVOKABLE void trapLaserSoundPlay() {}
    Q_INVOKABLE void teleportSoundPlay() {}
    Q_INVOKABLE void destroyRockSoundPlay() {}
    Q_INVOKABLE void buildBridgeSoundPlay() {}
    Q_INVOKABLE void waterSoundPlay() {}
    Q_INVOKABLE void wrongCodeSoundPlay() {}
    Q_INVOKABLE void winSoundPlay() {}
    Q_INVOKABLE void metaSoundPlay() {}
    Q_INVOKABLE void stopMetaSound() {}
signals:
    void globalMutedChanged();
private:
    bool m_globalMuted = false;
};

// boardModel and templateBoardModel: no fields.
class BoardModelStandin : public LevelPart
{
    Q_OBJECT
public:
    explicit BoardModelStandin(QObject *parent = nullptr) : LevelPart(QVariantList(), parent) {}
};

// settingsModel: the level settings record, empty at start.
class SettingsModelStandin : public LevelPart
{
    Q_OBJECT
public:
    explicit SettingsModelStandin(QObject *parent = nullptr) : LevelPart(QVariantMap(), parent) {}
};

// toolsModel: no tools available.
class ToolsModelStandin : public LevelPart
{
    Q_OBJECT
public:
    explicit ToolsModelStandin(QObject *parent = nullptr) : LevelPart(QVariantList(), parent) {}
    Q_INVOKABLE bool isParamsInFunctionIsAvailable() const { return false; }
};

// instructionModel: no help pages.
class InstructionModelStandin : public LevelPart
{
    Q_OBJECT
public:
    explicit InstructionModelStandin(QObject *parent = nullptr) : LevelPart(QVariantList(), parent) {}
};

// programsModel: the legacy program list, empty.
class ProgramsModelStandin : public LevelPart
{
    Q_OBJECT
public:
    explicit ProgramsModelStandin(QObject *parent = nullptr) : LevelPart(QVariantList(), parent) {}
};

// functionsModel: the legacy function list, empty.
class FunctionsModelStandin : public LevelPart
{
    Q_OBJECT
public:
    explicit FunctionsModelStandin(QObject *parent = nullptr) : LevelPart(QVariantList(), parent) {}
};

// charactersModel: the characters table, empty.
class CharactersModelStandin : public LevelPart
{
    Q_OBJECT
public:
    explicit CharactersModelStandin(QObject *parent = nullptr) : LevelPart(QVariantList(), parent) {}
};

// serializator: knows its level-file owners, reads nothing yet.
class SerializatorStandin : public QObject
{
    Q_OBJECT
    // Records {name, serializator} in level-file order.
    Q_PROPERTY(QVariantList serializablesObject MEMBER m_serializables NOTIFY serializablesObjectChanged)
public:
    explicit SerializatorStandin(QObject *parent = nullptr) : QObject(parent) {}
signals:
    void serializablesObjectChanged();
private:
    QVariantList m_serializables;
};

// globalLevelList: keeps the level-file URLs it is given.
class LevelListStandin : public QObject
{
    Q_OBJECT
    // The URLs of the last initFromURLs, as given.
    Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)
    Q_PROPERTY(int count READ count NOTIFY urlsChanged)
public:
    explicit LevelListStandin(QObject *parent = nullptr) : QObject(parent) {}
    QStringList urls() const { return m_urls; }
    int count() const { return int(m_urls.size()); }
    Q_INVOKABLE void initFromURLs(const QVariant &fileURLs);
signals:
    void urlsChanged();
private:
    QStringList m_urls;
};

} // namespace plunio::standin
