#include "board/serializator.h"

#include "board/levelserializable.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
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

void Serializator::registerOwner(const QString &name, LevelSerializable *owner)
{
    for (Entry &e : m_registry) {
        if (e.name == name) {
            e.owner = owner;
            return;
        }
    }
    const QStringList order = standardOrder();
    const auto rank = [&order](const QString &n) {
        const qsizetype r = order.indexOf(n);
        return r < 0 ? order.size() : r;
    };
    qsizetype at = m_registry.size();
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
    return withoutScheme(fileUrl, u"file:"_s);
}

bool Serializator::fail(const QString &error)
{
    qCWarning(lcLevel).noquote() << "level not loaded:" << error;
    if (m_errorString != error) {
        m_errorString = error;
        emit errorStringChanged();
    }
    return false;
}

bool Serializator::loadBoard(const QString &fileUrl)
{
    const QString path = readPathOf(fileUrl);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(u"%1: cannot read %2"_s.arg(WrongFile, fileUrl));
    const QByteArray bytes = file.readAll();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(u"%1: %2 is not JSON (%3 at byte %4)"_s.arg(WrongFile, fileUrl, error.errorString())
                        .arg(error.offset));
    if (!deserialize(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array())))
        return false;

    const QString stored = withoutScheme(fileUrl, u"file:///"_s);
    if (stored != m_fileUrl) {
        m_fileUrl = stored;
        emit fileUrlChanged();
    }
    return true;
}

bool Serializator::deserialize(const QJsonValue &level)
{
    if (!level.isObject())
        return fail(u"%1: the level is not an object"_s.arg(WrongFile));
    const QJsonObject object = level.toObject();
    for (const Entry &e : m_registry) {
        const QJsonValue v = object.value(e.name);
        if (v.isUndefined() || !e.owner)
            continue;
        const QString error = e.owner->validateLevelValue(v);
        if (!error.isEmpty())
            return fail(u"%1: %2"_s.arg(e.name, error));
    }
    for (const Entry &e : m_registry) {
        const QJsonValue v = object.value(e.name);
        if (!v.isUndefined() && e.owner)
            e.owner->deserializeLevelValue(v);
    }
    if (!m_errorString.isEmpty()) {
        m_errorString.clear();
        emit errorStringChanged();
    }
    emit levelLoaded();
    return true;
}

bool Serializator::deserialize(const QVariantMap &level)
{
    return deserialize(QJsonValue(QJsonObject::fromVariantMap(level)));
}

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
