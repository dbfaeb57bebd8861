/*
 * Turns a Qt translation call into a lookup in the app's text table. translate() asks keyOf() for
 * the dotted key, hands it to the table, and passes the result through textOf(), which flattens
 * lists and numbers to one string. A context outside the table gives a null string, which Qt takes
 * as no translation, so it goes on to other translators or the source text.
 */
#include "uikit/tabletranslator.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <cstring>

using namespace Qt::StringLiterals;

namespace plunio {

TableTranslator::TableTranslator(const AppTexts &texts, QObject *parent)
    : QTranslator(parent)
    , m_texts(texts)
{
}

std::optional<QString> TableTranslator::keyOf(const char *context, const char *sourceText)
{
    if (!context || !sourceText)
        return std::nullopt;
    const QString source = QString::fromUtf8(sourceText);
    if (std::strcmp(context, WholeKey) == 0)
        return source;
    // The dot is part of the prefix test, so "app.views" with "title" gives "app.views.title",
    // while "apple" is turned away.
    if (std::strcmp(context, "app") == 0 || std::strncmp(context, "app.", 4) == 0)
        return QString::fromUtf8(context) + u'.' + source;
    return std::nullopt;
}

QString TableTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                   int) const
{
    const std::optional<QString> key = keyOf(context, sourceText);
    if (!key)
        return {};
    const QVariant fallback = disambiguation && *disambiguation ? QVariant(QString::fromUtf8(disambiguation))
                                                                : QVariant();
    const QString text = textOf(m_texts.appTr(*key, fallback));
    // An empty text is an answer too: the caller would otherwise show the source text.
    return text.isNull() ? u""_s : text;
}

QString TableTranslator::textOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QVariantList: {
        QStringList parts;
        // Nested lists flatten through the recursion: [1, [2, 3]] gives "1,2,3".
        for (const QVariant &item : value.toList())
            parts << textOf(item);
        return parts.join(u',');
    }
    case QMetaType::QVariantMap:
        return u"[object Object]"_s;
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

} // namespace plunio
