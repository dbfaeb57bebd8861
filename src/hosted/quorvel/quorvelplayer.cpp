/*
 * Keeps two JSON stores, the application's and the package's, and answers state requests from
 * them. The package store is opened once in the constructor, the application store whenever
 * setApplicationId() names another edition; while a store is missing, its requests get no answer
 * and its saves are dropped. Reads go through answer(), which signals later from the event loop,
 * and writes go through save(). A storage failure does not stop the player but ends up in the
 * storage error and its signal.
 */
#include "hosted/quorvel/quorvelplayer.h"

#include "hosted/quorvel/playeroptions.h"
#include "uikit/appstatekeys.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QMetaObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QtDebug>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// File names come only from these shapes: an edition id, or a plain package name.
const QRegularExpression kEditionId(u"^[0-9a-f]{32}$"_s);
const QRegularExpression kPackageName(u"^[a-z0-9_]{1,64}$"_s);

} // namespace

QuorvelPlayer::QuorvelPlayer(const AppsModel &apps, QString stateFolder, QString packageName, QString levelFolder,
                             QObject *parent)
    : PlayerServices(parent)
    , m_catalog(levelFolder.isEmpty() ? LevelCatalog(apps) : LevelCatalog(apps, levelFolder))
    , m_folder(std::move(stateFolder))
{
    // The name becomes part of a file name, so it is matched before the path is built. After a
    // refusal the package store stays null.
    if (kPackageName.match(packageName).hasMatch()) {
        m_package = std::make_unique<StateStorage>(m_folder + u"/package-"_s + packageName + u".json"_s);
        if (!m_package->load())
            storageFailed(*m_package);
    } else {
        report(u"no package state: unusable package name"_s);
    }
}

QuorvelPlayer::~QuorvelPlayer() = default;

void QuorvelPlayer::setApplicationId(const QString &editionId)
{
    // The same id keeps its open store. A refused id left no store, so setting it again repeats
    // the check and the report.
    if (editionId == m_applicationId && m_app)
        return;
    m_applicationId = editionId;
    // The old store goes before the checks; otherwise a refused id would leave the previous
    // edition's state answering.
    m_app.reset();
    if (!kEditionId.match(editionId).hasMatch() || !m_catalog.isKnownEdition(editionId)) {
        report(u"no application state: unknown edition id"_s);
        return;
    }
    m_app = std::make_unique<StateStorage>(m_folder + u'/' + editionId + u".json"_s);
    if (!m_app->load())
        storageFailed(*m_app);
}

void QuorvelPlayer::getStateByParamKey(const QString &paramKey) { answer(false, paramKey); }

void QuorvelPlayer::getPackageStateByParamKey(const QString &paramKey) { answer(true, paramKey); }

void QuorvelPlayer::answer(bool package, const QString &paramKey)
{
    const StateStorage *storage = package ? m_package.get() : m_app.get();
    // A key that was never stored gets no signal at all, not an empty one.
    if (!storage || !storage->contains(paramKey))
        return;
    // The text is taken now, so a save or a change of edition before the event loop runs does not
    // alter this answer.
    const QString text = answerText(storage->value(paramKey));
    QMetaObject::invokeMethod(
        this,
        [this, package, paramKey, text] {
            if (package)
                emit receivePackageState(paramKey, text);
            else
                emit receiveState(paramKey, text);
        },
        Qt::QueuedConnection);
}

QString QuorvelPlayer::answerText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // A document holds only arrays and objects: write the value inside one and take it out.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The number 5 is written as "[5]"; without the first and last byte it is "5".
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

void QuorvelPlayer::saveStateByParamKey(const QString &paramKey, const QVariant &value)
{
    save(m_app.get(), paramKey, QJsonValue::fromVariant(value));
}

void QuorvelPlayer::savePackageStateByParamKey(const QString &paramKey, const QVariant &value)
{
    save(m_package.get(), paramKey, QJsonValue::fromVariant(value));
}

void QuorvelPlayer::save(StateStorage *storage, const QString &paramKey, const QJsonValue &value)
{
    if (!storage || paramKey.isEmpty())
        return;
    // Each change rewrites the whole file, so an equal value is not written again.
    if (storage->value(paramKey) == value && storage->contains(paramKey))
        return;
    if (!storage->setValue(paramKey, value))
        storageFailed(*storage);
}

void QuorvelPlayer::storeAppState(const QVariant &record)
{
    const QVariantMap fields = record.toMap();
    // Other fields of the record are ignored, and a key it lacks keeps its stored value. Each
    // changed key is its own write, so a failure halfway leaves the earlier keys saved.
    for (const QString &key : {AppStateKeys::showFirstStep, AppStateKeys::showAppDownload, AppStateKeys::doneLevelsArray}) {
        if (fields.contains(key))
            save(m_app.get(), key, QJsonValue::fromVariant(fields.value(key)));
    }
}

QVariant QuorvelPlayer::storedSettings() const
{
    // An invalid value means nothing was ever stored. After clearAppState() succeeds the store
    // exists, so the answer is an empty map instead.
    if (!m_app || !m_app->exists())
        return {};
    return m_app->record().toVariantMap();
}

void QuorvelPlayer::clearAppState()
{
    if (m_app && !m_app->clear())
        storageFailed(*m_app);
}

QVariant QuorvelPlayer::configuration() const
{
    return PlayerOptions::configurationRecord(m_configurationName);
}

QStringList QuorvelPlayer::getLevels(const QString &editionId) const { return m_catalog.levels(editionId); }

void QuorvelPlayer::setDebugMode(bool on)
{
    if (on == m_debugMode)
        return;
    // Set before the signal, so that listeners read the new mode.
    m_debugMode = on;
    emit debugModeChanged();
}

void QuorvelPlayer::report(const QString &error)
{
    qWarning().noquote() << "Quorvel state:" << error;
    setStorageError(error);
}

void QuorvelPlayer::storageFailed(const StateStorage &storage)
{
    // The storage's file has logged it already.
    setStorageError(storage.errorString());
}

void QuorvelPlayer::setStorageError(const QString &error)
{
    m_storageError = error;
    emit storageErrorChanged();
}

} // namespace plunio
