#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

// What the hosted edition asks of the Quorvel player that runs it: state storage by key (the
// answers come later, as signals, never during the request), the level files of an edition,
// and the player's debug mode. The player is not part of the game; the hosted root relies only
// on these calls.
class PlayerServices : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Asks for the application's / the package's state under a key; the answer, if something
    // is stored, is receiveState / receivePackageState with the value as JSON text.
    Q_INVOKABLE virtual void getStateByParamKey(const QString &paramKey) = 0;
    Q_INVOKABLE virtual void getPackageStateByParamKey(const QString &paramKey) = 0;
    // Stores a value (JSON text or a number) under a key.
    Q_INVOKABLE virtual void saveStateByParamKey(const QString &paramKey, const QVariant &value) = 0;
    Q_INVOKABLE virtual void savePackageStateByParamKey(const QString &paramKey, const QVariant &value) = 0;
    // The whole application state the player keeps (the stored settings), or an invalid value
    // when nothing has been stored yet.
    Q_INVOKABLE virtual QVariant storedSettings() const = 0;
    // Forgets the application's stored state.
    Q_INVOKABLE virtual void clearAppState() = 0;
    // The level file URLs of an edition, in listing order; empty for an unknown edition.
    Q_INVOKABLE virtual QStringList getLevels(const QString &editionId) const = 0;
    // The player keeps the root's application state: its flags and finished levels are stored
    // under their own keys each time the root assigns a record.
    virtual void storeAppState(const QVariant &record) = 0;
    // The player's debug mode: the root's log lines are printed only then.
    virtual bool debugMode() const = 0;

signals:
    void receiveState(const QString &paramKey, const QString &state);
    void receivePackageState(const QString &paramKey, const QString &state);
    // The player replaces the whole state (JSON text).
    void setNewState(const QString &newState);
    // Another child's profile was chosen in the player.
    void profileChangedByUser();
};

} // namespace plunio
