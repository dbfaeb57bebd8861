/*
 * Loads and saves a level by sharing its top-level keys out among registered owners. Loading runs
 * in two stages: check() goes over the whole level first, and only then does deserialize() hand
 * the values over, in registry order. loadBoard() puts reading a file in front of that path.
 * Failures end in fail(), which stores the error and its text, and the next load that succeeds
 * clears them.
 */
#include "board/serializator.h"

#include "board/levelfilereader.h"
#include "board/levelserializable.h"

#include <QtCore/QJsonArray>
#include <QtCore/QLoggingCategory>

using namespace Qt::StringLiterals;

namespace plunio {

Q_LOGGING_CATEGORY(lcLevel, "plunio.level")

const QString Serializator::WrongFile = u"Wrong file"_s;

Serializator::Serializator(QObject *parent) : QObject(parent) {}

QStringList Serializator::standardOrder()
{
    return {u"instruction"_s, u"board"_s, u"programsQueue"_s, u"functionsQueue"_s,
            u"engineCode"_s, u"validCode"_s, u"availableTools"_s, u"ghosts"_s,
            u"settings"_s, u"variables"_s};
}

// Registering a known name again swaps the owner and keeps its place. A null owner holds a place
// in the order but is passed over when levels are checked, loaded or saved.
void Serializator::registerOwner(const QString &name, LevelSerializable *owner)
{
    if (owner)
        m_startRecord.insert(name, owner->startLevelValue());
    for (Entry &e : m_registry) {
        if (e.name == name) {
            e.owner = owner;
            return;
        }
    }
    const QStringList order = standardOrder();
    const auto rank = [&order](const QString &n) {
        const qsizetype r = order.indexOf(n);
        // Names outside the standard order rank after all the standard ones.
        return r < 0 ? order.size() : r;
    };
    qsizetype at = m_registry.size();
    // Walks back past higher ranks only, so equal ranks keep the order they were registered in.
    // With "instruction" and "settings" present, "board" passes "settings", stops at "instruction"
    // and goes in at 1.
    while (at > 0 && rank(m_registry.at(at - 1).name) > rank(name))
        --at;
    m_registry.insert(at, Entry{name, owner});
}

QStringList Serializator::registeredNames() const
{
    QStringList out;
    for (const Entry &e : m_registry)
        out.append(e.name);
    return out;
}

namespace {

// The URL with the first "qrc" and then the first `scheme` taken out.
QString withoutScheme(const QString &fileUrl, const QString &scheme)
{
    QString out = fileUrl;
    for (const QString &part : {u"qrc"_s, scheme}) {
        const qsizetype at = out.indexOf(part);
        if (at >= 0)
            out.remove(at, part.size());
    }
    return out;
}

} // namespace

QString Serializator::readPathOf(const QString &fileUrl)
{
    // "qrc:/levels/a.json" becomes ":/levels/a.json", the form in which QFile opens a resource.
    return withoutScheme(fileUrl, u"file:"_s);
}

// Returns false in every case, so that a caller can report and leave in one statement.
bool Serializator::fail(const LevelError &error, const QString &file)
{
    m_error = error;
    // A file that is no level at all says so in the words the game has always used.
    const bool wholeFile = error.key.isEmpty();
    // The arg() call with several strings fills all places in one pass, so a "%1" inside a file
    // name is not taken for a place marker.
    const QString text = wholeFile ? u"%1: %2%3"_s.arg(WrongFile, file.isEmpty() ? QString() : file + u": "_s, error.text())
                                   : error.text();
    qCWarning(lcLevel).noquote() << "level not loaded:" << text;
    if (m_errorString != text) {
        m_errorString = text;
        emit errorStringChanged();
    }
    return false;
}

bool Serializator::loadBoard(const QString &fileUrl)
{
    QJsonObject level;
    const LevelError error = LevelFileReader::read(readPathOf(fileUrl), &level);
    if (!error.isNone())
        return fail(error, fileUrl);
    // deserialize() has already reported its own error, so nothing is added here.
    if (!deserialize(QJsonValue(level)))
        return false;

    // The URL is stored after the level has loaded, so a failed load keeps the old one.
    // levelLoaded() is sent from inside deserialize(), which is before m_fileUrl changes.
    const QString stored = withoutScheme(fileUrl, u"file:///"_s);
    if (stored != m_fileUrl) {
        m_fileUrl = stored;
        emit fileUrlChanged();
    }
    return true;
}

namespace {

// The JSON type each key of a level file has ("" for a key of no fixed type), in the words of
// an error.
QString expectedType(const QString &key, const QJsonValue &value)
{
    static const QStringList lists{u"programsQueue"_s, u"functionsQueue"_s, u"availableTools"_s, u"ghosts"_s,
                                   u"settings"_s, u"variables"_s};
    static const QStringList objects{u"board"_s, u"engineCode"_s, u"validCode"_s};
    // An empty answer means the type fits; otherwise the answer names the type that was expected.
    if (lists.contains(key))
        return value.isArray() ? QString() : u"a list"_s;
    if (objects.contains(key))
        return value.isObject() ? QString() : u"an object"_s;
    // The help pages: their flags, or the older list of pages.
    if (key == u"instruction"_s)
        return value.isObject() || value.isArray() ? QString() : u"an object or a list"_s;
    return {};
}

// Null stands for a key's absence, as every owner has always taken it.
bool absent(const QJsonValue &v) { return v.isUndefined() || v.isNull(); }

} // namespace

LevelError Serializator::checkKeyTypes(const QJsonObject &object)
{
    // Goes over the standard keys and not the registry, so a key of the wrong type is refused even
    // when no owner is registered for it.
    for (const QString &key : standardOrder()) {
        const QJsonValue v = object.value(key);
        const QString type = absent(v) ? QString() : expectedType(key, v);
        if (!type.isEmpty())
            return LevelError::wrongType(key, type);
    }
    return {};
}

// Changes nothing and stops at the first error. Types come first for all standard keys, and then
// each owner judges its own value, which by then has the right JSON type if its key is a standard
// one.
LevelError Serializator::check(const QJsonObject &object) const
{
    if (const LevelError types = checkKeyTypes(object); !types.isNone())
        return types;
    for (const Entry &e : m_registry) {
        const QJsonValue v = object.value(e.name);
        if (absent(v) || !e.owner)
            continue;
        // The size first: a board beyond the editor's is refused before its fields are read.
        if (e.name == u"board"_s) {
            // A level passed straight to deserialize() has not been through LevelFileReader, so
            // the size is tested here as well.
            if (const LevelError size = LevelFileReader::checkBoardSize(object); !size.isNone())
                return size;
        }
        const QString error = e.owner->validateLevelValue(v);
        if (!error.isEmpty())
            return LevelError::badValue(e.name, error);
    }
    return {};
}

// Works on a copy: a key that is missing or null gets the start value recorded at registration,
// and other values stay as they are.
QJsonObject Serializator::withStartValues(const QJsonObject &level) const
{
    QJsonObject whole = level;
    for (auto it = m_startRecord.constBegin(); it != m_startRecord.constEnd(); ++it) {
        const QJsonValue v = whole.value(it.key());
        if (v.isUndefined() || v.isNull())
            whole.insert(it.key(), it.value());
    }
    return whole;
}

bool Serializator::deserialize(const QJsonValue &level)
{
    if (!level.isObject())
        return fail(LevelError::notALevel(level.isArray() ? u"the level is a list, not an object"_s
                                                          : u"the level is not an object"_s));
    const QJsonObject object = level.toObject();
    // The whole level is checked before the first owner is touched; checking inside the loop below
    // could leave some owners with new values and others with old ones.
    const LevelError error = check(object);
    if (!error.isNone())
        return fail(error);
    for (const Entry &e : m_registry) {
        const QJsonValue v = object.value(e.name);
        // A key the level leaves out does not reach its owner, which keeps the state it had.
        if (!v.isUndefined() && e.owner)
            e.owner->deserializeLevelValue(v);
    }
    m_error = {};
    if (!m_errorString.isEmpty()) {
        m_errorString.clear();
        emit errorStringChanged();
    }
    // Sent last, when the owners hold their new values and the old error is gone.
    emit levelLoaded();
    return true;
}

bool Serializator::deserialize(const QVariantMap &level)
{
    return deserialize(QJsonValue(QJsonObject::fromVariantMap(level)));
}

// Gathers the owners' present state, so a key of the loaded level that has no owner is not written
// back.
QJsonObject Serializator::serializeLevel() const
{
    QJsonObject out;
    for (const Entry &e : m_registry) {
        if (e.owner)
            out.insert(e.name, e.owner->serializeLevelValue());
    }
    return out;
}

QVariantMap Serializator::serialize() const
{
    return serializeLevel().toVariantMap();
}

} // namespace plunio
