#pragma once

#include "board/levelerror.h"

#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace plunio {

class LevelSerializable;

// Reads a level file and hands each top-level key to the model that owns it. Loading is all
// or nothing: the whole file is read and every owner's value checked before any owner changes,
// so a missing, empty, non-JSON, too large or malformed file leaves the current level as it was
// and reports why in error() (errorString() in English). Owners are visited in the fixed order
// of standardOrder(), whatever order they were registered in. The owners' start values make the
// level's start record, which a whole new level starts from.
class Serializator : public QObject
{
    Q_OBJECT
    // The file last loaded, with a leading "file:///" removed; empty before the first load.
    Q_PROPERTY(QString fileUrl READ fileUrl NOTIFY fileUrlChanged)
    // Why the last load failed; empty after a successful one.
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
    // The text every unreadable file's error starts with.
    static const QString WrongFile;

    explicit Serializator(QObject *parent = nullptr);

    // The level keys in the order their owners are loaded and written.
    static QStringList standardOrder();
    // Makes `owner` (not owned) the owner of the level key `name`; a second owner of the same
    // key replaces the first.
    void registerOwner(const QString &name, LevelSerializable *owner);
    QStringList registeredNames() const;

    QString fileUrl() const { return m_fileUrl; }
    QString errorString() const { return m_errorString; }
    // Why the last load failed; none after a successful one.
    const LevelError &error() const { return m_error; }

    // Every registered key with its owner's start value (LevelSerializable::startLevelValue()).
    const QJsonObject &startRecord() const { return m_startRecord; }
    // `level` with every registered key it lacks (or holds as null) at its start value: a level
    // read as a whole, which carries nothing of the level loaded before it.
    QJsonObject withStartValues(const QJsonObject &level) const;
    // Why `level` cannot be loaded, as deserialize() would find it, without loading it.
    LevelError check(const QJsonObject &level) const;
    // The first of the standard keys `level` holds as a value of the wrong type (none when each
    // is absent or of its type): a fault of the file, whatever game reads it.
    static LevelError checkKeyTypes(const QJsonObject &level);

    // Reads the level at `fileUrl` ("qrc:/...", "file::/..." resource paths, "file:///..." or
    // a plain path) and loads it. Returns false, sets errorString and changes nothing on
    // failure.
    Q_INVOKABLE bool loadBoard(const QString &fileUrl);
    // Loads a parsed level (an object); same checks and all-or-nothing rule as loadBoard().
    bool deserialize(const QJsonValue &level);
    Q_INVOKABLE bool deserialize(const QVariantMap &level);
    // One key per registered owner, in registry order.
    QJsonObject serializeLevel() const;
    Q_INVOKABLE QVariantMap serialize() const;

    // The level editor's Save, Save As and Open need the hosting platform's file functions,
    // which this edition does not have: they do nothing.
    Q_INVOKABLE void saveBoard() {}
    Q_INVOKABLE void saveBoardAs() {}
    Q_INVOKABLE void openBoard() {}

    // The file path a level URL names ("qrc:/a" -> ":/a", "file::/a" -> ":/a", "file:///a" -> "///a").
    static QString readPathOf(const QString &fileUrl);

signals:
    void fileUrlChanged();
    void errorStringChanged();
    // A level was loaded into every owner.
    void levelLoaded();

private:
    bool fail(const LevelError &error, const QString &file = {});

    struct Entry {
        QString name;
        LevelSerializable *owner = nullptr;
    };
    QList<Entry> m_registry;
    QString m_fileUrl;
    QString m_errorString;
    LevelError m_error;
    QJsonObject m_startRecord;
};

} // namespace plunio
