#include "hosted/quorvel/playeroptions.h"

#include "shell/appsmodel.h"
#include "shell/jsonfile.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace plunio {

QStringList PlayerOptions::configurationNames()
{
    return {u"pc-standard"_s, u"pc-server"_s, u"floor-standard"_s, u"floor-server"_s};
}

QVariant PlayerOptions::configurationRecord(const QString &name)
{
    if (!configurationNames().contains(name))
        return {};
    const QVariant record = readJsonFile(u"qrc:/plunioapp/config/config-"_s + name + u".json"_s);
    return record.typeId() == QMetaType::QVariantMap ? record : QVariant();
}

PlayerOptions PlayerOptions::parse(const QStringList &arguments, const AppsModel &apps)
{
    PlayerOptions options;
    options.debug = arguments.contains(u"--debug"_s);
    // The value after an option; nothing when the option is absent, "" when it ends the line.
    const auto valueOf = [&arguments](const QString &option) -> std::optional<QString> {
        const qsizetype at = arguments.indexOf(option);
        if (at < 0)
            return std::nullopt;
        return at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };

    if (const std::optional<QString> name = valueOf(u"--config"_s)) {
        if (!configurationRecord(*name).isValid()) {
            options.error = u"unknown configuration \"%1\" after --config (one of: %2)"_s.arg(
                *name, configurationNames().join(u", "_s));
            return options;
        }
        options.configurationName = *name;
    }
    if (const std::optional<QString> text = valueOf(u"--type"_s)) {
        bool number = false;
        const int type = text->toInt(&number);
        if (!number || !apps.serialIdOfType(type).isValid()) {
            options.error = u"unknown edition type \"%1\" after --type (1 to %2)"_s.arg(*text).arg(apps.count());
            return options;
        }
        options.editionType = type;
    }
    const bool server = configurationRecord(options.configurationName).toMap().value(u"isServer"_s).toBool();
    if (server && !apps.accessIds().contains(apps.serialIdOfType(options.editionType).toString())) {
        QStringList types;
        for (const AppsModel::Row &row : apps.rows()) {
            if (apps.accessIds().contains(row.serialId))
                types << QString::number(row.type);
        }
        options.error = u"the configuration \"%1\" makes a two-player host, but clients do not accept edition type %2;"
                        " choose one of the two-player editions with --type (%3)"_s
                            .arg(options.configurationName)
                            .arg(options.editionType)
                            .arg(types.join(u", "_s));
    }
    return options;
}

} // namespace plunio
