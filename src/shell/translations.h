#pragma once

#include "uikit/apptexts.h"
#include "uikit/tabletranslator.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The loaded translation table and its key lookup. The table is a nested JSON object; the game
// reads only its top-level key "app". Its translator, installed on the application while this
// object lives, answers the scenes' qsTranslate() from the table; the composition root has the
// engine retranslate at every load, so every text shown is looked up again.
class Translations : public AppTexts
{
    Q_OBJECT
    // The loaded table as a record, or the empty string when none (or a broken one) is loaded.
    Q_PROPERTY(QVariant table READ table NOTIFY tableChanged)
    // Two-letter code of the language of the last load ("" before any).
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY tableChanged)
    // True once a load has been attempted, whether or not the file was usable.
    Q_PROPERTY(bool translationsInited READ translationsInited NOTIFY tableChanged)
public:
    explicit Translations(QObject *parent = nullptr);
    ~Translations() override;

    QVariant table() const { return m_table; }
    QString currentLanguage() const { return m_language; }
    bool translationsInited() const { return m_inited; }
    // True while a record table is loaded (a missing or malformed file leaves none).
    bool isLoaded() const;

    // Loads <appPath>langs/[<subdir>/]<lang>.json; an empty lang takes the system locale's
    // language. A missing or malformed file leaves no table; returns whether one was loaded.
    Q_INVOKABLE bool initTranslations(const QString &appPath, const QString &subdir = {},
                                      const QString &lang = {});
    // Uses an already parsed table (tests, hosting roots).
    void setTable(const QVariant &table, const QString &language);

    // The value at the dotted key: with a table loaded, the value when it is truthy and the key
    // otherwise; without a table, fallback when it is truthy and the key otherwise.
    Q_INVOKABLE QVariant appTr(const QString &key, const QVariant &fallback = {}) const override;
    // path with its first language mark "__xx." replaced by the current language.
    Q_INVOKABLE QString getTranslatedPath(const QString &path) const;
    // Translates an inline text record {"key": ...} or {"pl": ..., "en": ...}; a text is read as
    // such a record with "__" standing for a double quote, and is returned as it is when it is not.
    Q_INVOKABLE QVariant strTr(const QVariant &tr) const;

    // readJsonFile() for scripts.
    Q_INVOKABLE QVariant readJsonFile(const QString &filePath) const;
    // Whether a folder named by a resource or local URL (or path) exists.
    Q_INVOKABLE bool folderExists(const QString &folderUrl) const;
    // The lookup of appTr in another table (the engine module's table).
    Q_INVOKABLE QVariant trIn(const QVariant &table, const QString &key, const QVariant &fallback = {}) const;

    // Walks a dotted key through value; an invalid QVariant when a step finds nothing.
    static QVariant lookup(const QVariant &value, const QString &key);
    // Script truthiness: null, "", 0, NaN and false are false; records and lists are true.
    static bool isTruthy(const QVariant &value);

private:
    QVariant m_table = QString();
    QString m_language;
    bool m_inited = false;
    TableTranslator m_translator{*this};
};

} // namespace plunio
