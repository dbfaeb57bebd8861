/*
 * Loads one language's JSON file into a table and answers text lookups from it. A load runs from
 * initTranslations() through readJsonFile() to setTable(), which stores table and language
 * together before it signals; appTr() then reads through trIn() and lookup(). The language code
 * also steers getTranslatedPath() and the inline records of strTr(), so those follow the last load
 * even when its file was unusable.
 */
#include "shell/translations.h"

#include "engine/dottedkey.h"

#include "shell/jsonfile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

Translations::Translations(QObject *parent)
    : AppTexts(parent)
{
    QCoreApplication::installTranslator(&m_translator);
}

Translations::~Translations()
{
    // This body runs before the members are destroyed, so the application lets go of the
    // translator while it still exists.
    QCoreApplication::removeTranslator(&m_translator);
}

bool Translations::isLoaded() const
{
    return m_table.typeId() == QMetaType::QVariantMap && !m_table.toMap().isEmpty();
}

bool Translations::initTranslations(const QString &appPath, const QString &subdir, const QString &lang)
{
    // A locale name such as "pl_PL" is cut to "pl".
    const QString language = lang.isEmpty() ? QLocale::system().name().left(2) : lang;
    // No separator is added after appPath, so it must end with a slash: "base/", "engine" and "en"
    // give "base/langs/engine/en.json".
    QString path = appPath + u"langs/"_s;
    if (!subdir.isEmpty())
        path += subdir + u'/';
    path += language + u".json"_s;
    setTable(readJsonFile(path), language);
    return isLoaded();
}

void Translations::setTable(const QVariant &table, const QString &language)
{
    // Anything but a record is no usable table: lookups then fall back to defaults and keys.
    m_table = table.typeId() == QMetaType::QVariantMap ? table : QVariant(QString());
    m_language = language;
    m_inited = true;
    emit tableChanged();
}

QVariant Translations::lookup(const QVariant &value, const QString &key)
{
    return walkDottedKey(value, key);
}

bool Translations::isTruthy(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // NaN compares unequal to 0.0, so it needs its own test.
        return d != 0.0 && !std::isnan(d);
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() != 0;
    default:
        return true;
    }
}

QVariant Translations::appTr(const QString &key, const QVariant &fallback) const
{
    return trIn(m_table, key, fallback);
}

QVariant Translations::trIn(const QVariant &table, const QString &key, const QVariant &fallback) const
{
    // An empty record counts as no table, so the fallback still applies; once a table has entries,
    // the fallback is ignored.
    if (table.typeId() == QMetaType::QVariantMap && !table.toMap().isEmpty()) {
        const QVariant found = lookup(table, key);
        return isTruthy(found) ? found : QVariant(key);
    }
    return isTruthy(fallback) ? fallback : QVariant(key);
}

bool Translations::folderExists(const QString &folderUrl) const
{
    const QString path = fileLayerPath(folderUrl);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QVariant Translations::readJsonFile(const QString &filePath) const
{
    // The qualified name picks the free function; unqualified, the method would call itself.
    return plunio::readJsonFile(filePath);
}

QString Translations::getTranslatedPath(const QString &path) const
{
    // With "pl" loaded, "logo__en.png" becomes "logo__pl.png"; a path without such a mark comes
    // back unchanged.
    static const QRegularExpression mark(u"__[a-z]{2}\\."_s);
    const QRegularExpressionMatch match = mark.match(path);
    if (!match.hasMatch())
        return path;
    QString result = path;
    result.replace(match.capturedStart(), match.capturedLength(), u"__"_s + m_language + u'.');
    return result;
}

QVariant Translations::strTr(const QVariant &tr) const
{
    QVariant record = tr;
    if (tr.typeId() == QMetaType::QString) {
        QString text = tr.toString();
        if (text.isEmpty())
            return text;
        QJsonParseError error;
        // The replacement edits the local copy, so tr can still be returned untouched when parsing
        // fails. {__key__:__app.ok__} is parsed as {"key":"app.ok"}.
        const QJsonDocument doc = QJsonDocument::fromJson(text.replace(u"__"_s, u"\""_s).toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return tr;
        record = doc.toVariant();
    }
    if (record.typeId() != QMetaType::QVariantMap)
        return tr;
    const QVariantMap map = record.toMap();
    const QVariant key = map.value(u"key"_s);
    if (isTruthy(key))
        return appTr(key.toString());
    // A record without the current language gives an invalid QVariant, not another language's
    // text.
    return map.value(m_language);
}

} // namespace plunio
