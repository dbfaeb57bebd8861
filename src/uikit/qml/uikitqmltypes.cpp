/*
 * Ties a Style to the QML engine that creates it; all such styles share one font loader, made at
 * first use.
 */
#include "uikitqmltypes.h"

#include "uikit/appfontloader.h"

#include <QtQml/QJSEngine>
#include <QtQml/QQmlEngine>

namespace plunio {

namespace {
AppFontLoader &appFonts()
{
    static AppFontLoader loader;
    return loader;
}
} // namespace

void exportStyleTables(Style &style, QJSEngine &engine)
{
    // The style may outlive the engine; reads then fall back to the plain map.
    QPointer<QJSEngine> owner(&engine);
    style.setTableExport([owner](const QVariantMap &table) {
        return owner ? QVariant::fromValue(owner->toScriptValue(table)) : QVariant(table);
    });
}

StyleQml::StyleQml(QObject *parent)
    : Style(nullptr, &appFonts(), parent)
{
}

void StyleQml::classBegin()
{
    if (QQmlEngine *engine = qmlEngine(this))
        exportStyleTables(*this, *engine);
}

} // namespace plunio
