#include "shell/standalonehost.h"

#include "engine/programstore.h"
#include "game/finishedlevels.h"
#include "game/game.h"
#include "screens/progressnotice.h"
#include "screens/viewroot.h"
#include "shell/appsmodel.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"
#include "uikit/appstatekeys.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>
#include <QtCore/QtDebug>

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

namespace K = AppStateKeys;

// The keys of the application state's record that the file keeps (its playerCodes are the
// hosting root's in-memory copy and stay out, as under the player).
const QStringList kRecordKeys{K::showFirstStep, K::showAppDownload, K::doneLevelsArray};

bool isSavedCodeKey(const QString &key)
{
    static const QRegularExpression pattern(u"^savedCode\\d+$"_s);
    return pattern.match(key).hasMatch();
}

// A whole number from 0 to INT_MAX.
bool isCount(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return number >= 0 && number <= INT_MAX && std::floor(number) == number;
}

// The program document saved as JSON text, or an empty object when the text is none the engine
// would take (the game would mark the level's own program as the child's, its blocks unlocked).
QJsonObject programOf(const QJsonValue &value)
{
    if (!value.isString())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    QString why;
    return ProgramStore::fromJson(document.object(), &why) ? document.object() : QJsonObject();
}

// The levels this edition ships: the level files of its folder.
int editionLevelCount(const AppsModel &apps)
{
    const QString edition = apps.serialIdOfType(AppsModel::editionType).toString();
    if (edition.isEmpty())
        return 0;
    return int(QDir(u":/plunioapp/data/local-app-desc/"_s + edition).entryList({u"*.json"_s}, QDir::Files).size());
}

// What a stored record gives the game, by the hosting root's rules: a flag that is not a
// boolean is true, finished levels are levels of the edition each once, coins a whole
// non-negative number or 0. Keys whose values could not be used are named, and `mended` is the
// record with those values replaced by what the game takes (a saved program that is no program
// document is left out).
struct Restored
{
    bool firstStep = true;
    bool appDownload = true;
    QVariantList done;
    int coins = 0;
    QStringList unusable;
    QJsonObject mended;
};

Restored restoredFrom(const QJsonObject &stored, int levelCount)
{
    Restored r;
    r.mended = stored;
    const auto flag = [&](const QString &key, bool &out) {
        if (!stored.contains(key))
            return;
        if (stored.value(key).isBool()) {
            out = stored.value(key).toBool();
            return;
        }
        r.unusable << key;
        r.mended.insert(key, out);
    };
    flag(K::showFirstStep, r.firstStep);
    flag(K::showAppDownload, r.appDownload);

    if (stored.contains(K::doneLevelsArray)) {
        bool clean = true;
        r.done = finishedLevelsOf(stored.value(K::doneLevelsArray).toVariant(), levelCount, &clean);
        if (!clean) {
            r.unusable << K::doneLevelsArray;
            r.mended.insert(K::doneLevelsArray, QJsonArray::fromVariantList(r.done));
        }
    }

    if (stored.contains(K::coinsEarned)) {
        if (isCount(stored.value(K::coinsEarned))) {
            r.coins = stored.value(K::coinsEarned).toInt();
        } else {
            r.unusable << K::coinsEarned;
            r.mended.insert(K::coinsEarned, 0);
        }
    }

    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (isSavedCodeKey(it.key()) && programOf(it.value()).isEmpty()) {
            r.unusable << it.key();
            r.mended.remove(it.key());
        }
    }
    return r;
}

} // namespace

StandaloneHost::StandaloneHost(CompositionRoot &root, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_state(root.appState())
    , m_game(root.game())
    , m_notice(*root.viewRoot().progressNotice())
    , m_levelCount(editionLevelCount(root.appsModel()))
    , m_file(QDir(folder).filePath(kFileName), u"Progress"_s)
{
    restore();
    connect(&m_state, &AppState::recordChanged, this, &StandaloneHost::absorbState);
    // The finished levels belong to the application state too, as under a hosting root.
    connect(&m_game, &Game::doneLevelsArrayChanged, this, &StandaloneHost::copyDoneLevelsToState);
}

StandaloneHost::~StandaloneHost() = default;

void StandaloneHost::restore()
{
    const QJsonObject stored = m_file.read().value_or(QJsonObject());
    // The file could not be used: what the child had done is not there this time.
    if (!m_file.problem().isEmpty())
        m_notice.raise();
    const Restored r = restoredFrom(stored, m_levelCount);
    m_record = r.mended;
    if (!r.unusable.isEmpty()) {
        const QString names = r.unusable.join(u", "_s);
        const QString copy = m_file.keepCopy(u"original"_s);
        if (copy.isEmpty()) {
            qWarning().noquote() << u"Progress: %1 holds values that cannot be used (%2), taken as at the start."_s.arg(
                m_file.filePath(), names);
        } else {
            qWarning().noquote()
                << u"Progress: %1 holds values that cannot be used (%2), taken as at the start; the file as it was is kept as %3."_s
                       .arg(m_file.filePath(), names, copy);
            // Once the copy is safe the file holds what the game took, so the next start finds
            // nothing to mend.
            write();
        }
    }

    QVariantMap initial = m_state.startRecord();
    initial.insert(K::showFirstStep, r.firstStep);
    initial.insert(K::showAppDownload, r.appDownload);
    initial.insert(K::doneLevelsArray, r.done);
    m_state.setInitialRecord(initial);
    m_game.setShowFirstStep(r.firstStep);
    m_game.setShowAppDownload(r.appDownload);
    m_game.setDoneLevelsArray(r.done);
    m_game.setCoinsEarned(r.coins);
    m_game.setCoinsEarnedAtPackage(r.coins);
}

void StandaloneHost::absorbState()
{
    const QVariant current = m_state.record();
    if (current.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap fields = current.toMap();
    QJsonObject next = m_record;
    for (const QString &key : kRecordKeys) {
        if (fields.contains(key))
            next.insert(key, QJsonValue::fromVariant(fields.value(key)));
        else
            next.remove(key);
    }
    keep(next);
}

void StandaloneHost::copyDoneLevelsToState()
{
    const QVariant current = m_state.record();
    if (current.typeId() != QMetaType::QVariantMap)
        return;
    QVariantMap record = current.toMap();
    const QVariantList done = m_game.doneLevelsArray();
    if (record.value(K::doneLevelsArray).toList() == done)
        return;
    record.insert(K::doneLevelsArray, done);
    m_state.setRecord(record);
}

void StandaloneHost::keep(const QJsonObject &record)
{
    if (record == m_record)
        return;
    m_record = record;
    write();
}

bool StandaloneHost::write()
{
    m_unwritten = !m_file.write(m_record);
    if (m_unwritten)
        m_notice.raise();
    return !m_unwritten;
}

void StandaloneHost::keepNow()
{
    if (m_unwritten)
        write();
}

void StandaloneHost::getStateByParamKey(const QString &paramKey)
{
    if (!isSavedCodeKey(paramKey) || !m_record.contains(paramKey))
        return;
    const QJsonObject program = programOf(m_record.value(paramKey));
    if (program.isEmpty()) {
        qWarning().noquote() << u"Progress: the program saved under %1 is no program document."_s.arg(paramKey);
        return;
    }
    m_game.loadCodeFromDB(QVariant::fromValue(program));
}

void StandaloneHost::saveStateByParamKey(const QString &paramKey, const QVariant &value)
{
    if (paramKey.isEmpty())
        return;
    QJsonObject next = m_record;
    next.insert(paramKey, QJsonValue::fromVariant(value));
    keep(next);
}

void StandaloneHost::savePackageStateByParamKey(const QString &paramKey, const QVariant &value)
{
    Q_UNUSED(paramKey);
    Q_UNUSED(value);
}

void StandaloneHost::clearAppState()
{
    const QVariantMap start = m_state.startRecord();
    QJsonObject record;
    for (const QString &key : kRecordKeys)
        record.insert(key, QJsonValue::fromVariant(start.value(key)));
    keep(record);
}

} // namespace plunio
