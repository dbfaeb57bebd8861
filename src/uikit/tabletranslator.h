#pragma once

#include "uikit/apptexts.h"

#include <QtCore/QString>
#include <QtCore/QTranslator>
#include <QtCore/QVariant>

#include <optional>

namespace plunio {

// Answers Qt's translation calls (qsTranslate() in the scenes) from the loaded translation table.
// The context says where the source text is a key:
// - "AppTexts": the source text is the whole dotted key ("app.views.viewWelcome.title");
// - "app" or a context beginning with "app.": the key is the context, a dot and the source text
//   (context "app.views.levelEditor", source "saveTitle").
// The lookup and its fallbacks are the table's own (AppTexts::appTr): the text found, else the
// whole key; with no table loaded, the disambiguation as the default when it is not empty. Other
// contexts (Qt's own texts) are not answered here.
class TableTranslator : public QTranslator
{
public:
    static constexpr const char *WholeKey = "AppTexts";

    explicit TableTranslator(const AppTexts &texts, QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The dotted key a context and a source text name; nothing when the context is not a table's.
    static std::optional<QString> keyOf(const char *context, const char *sourceText);
    // A looked-up value as a text, as a script shows it: lists joined by commas, records as
    // "[object Object]".
    static QString textOf(const QVariant &value);

private:
    const AppTexts &m_texts;
};

} // namespace plunio
