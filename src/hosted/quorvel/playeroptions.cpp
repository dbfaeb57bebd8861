/*
 * Turns a launcher's command line into options or into one reason for refusal. parse() reads all
 * arguments first, then checks what the launcher takes, the configuration, the edition type and
 * finally whether the two fit together. The first failed check fills the error text and ends the
 * work, so each later check can rely on the earlier ones.
 */
#include "hosted/quorvel/playeroptions.h"

#include "hosted/quorvel/levelcatalog.h"
#include "shell/appsmodel.h"
#include "shell/jsonfile.h"

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The types of the rows that pass `keep`, as "26, 28, 29" or "26 to 39" when they run on.
QString typeList(const AppsModel &apps, const std::function<bool(const AppsModel::Row &)> &keep)
{
    QList<int> types;
    for (const AppsModel::Row &row : apps.rows()) {
        if (keep(row))
            types << row.type;
    }
    // Compares the span with the count, which needs the table's types in ascending order without
    // repeats. 26 to 39 is 14 types with a span of 13, so it is written as a range; 26, 28, 29 has
    // a span of 3 for 3 types and is listed. Two types are listed even when adjacent.
    if (types.size() > 2 && types.last() - types.first() == types.size() - 1)
        return u"%1 to %2"_s.arg(types.first()).arg(types.last());
    QStringList names;
    for (int type : types)
        names << QString::number(type);
    return names.join(u", "_s);
}

} // namespace

QStringList PlayerOptions::configurationNames()
{
    return {u"pc-standard"_s, u"pc-server"_s, u"floor-standard"_s, u"floor-server"_s};
}

QVariant PlayerOptions::configurationRecord(const QString &name)
{
    // The name becomes part of a resource path, so only a listed name gets that far.
    if (!configurationNames().contains(name))
        return {};
    const QVariant record = readJsonFile(u"qrc:/plunioapp/config/config-"_s + name + u".json"_s);
    // A file that holds anything but a JSON object counts as no record, which callers detect with
    // isValid().
    return record.typeId() == QMetaType::QVariantMap ? record : QVariant();
}

PlayerOptions PlayerOptions::parse(const QStringList &arguments, const AppsModel &apps, const LevelCatalog &levels)
{
    return parse(arguments, apps, levels, Accepts{});
}

PlayerOptions PlayerOptions::parse(const QStringList &arguments, const AppsModel &apps, const LevelCatalog &levels,
                                   const Accepts &accepts)
{
    PlayerOptions options;
    // The optional keeps "not given" apart from "given without a value": a closing "--config"
    // stores "" and is refused below as an unknown name, while a missing one skips the check.
    std::optional<QString> config;
    std::optional<QString> type;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--debug") {
            options.debug = true;
            continue;
        }
        if (argument == u"--runTests") {
            options.runTests = true;
            continue;
        }
        bool known = false;
        // Taking a separate value advances the outer index, so "--config --debug" reads "--debug"
        // as the name. The reference to the argument still points at the option, so the second
        // pass does not test the value. A repeated option overwrites the earlier one.
        for (auto [name, value] : {std::pair{u"--config"_s, &config}, std::pair{u"--type"_s, &type}}) {
            if (argument == name) {
                // The value follows; "" when the option ends the line.
                *value = i + 1 < arguments.size() ? arguments.at(++i) : QString();
                known = true;
            } else if (argument.startsWith(name + u'=')) {
                *value = argument.mid(name.size() + 1);
                known = true;
            }
        }
        if (!known) {
            options.error = u"unknown option \"%1\" (options: --config NAME, --type N, --debug, --runTests)"_s.arg(
                argument.left(64));
            return options;
        }
    }
    const auto refuseUnused = [&](const std::optional<QString> &value, bool taken, const QString &name) {
        if (!value || taken)
            return false;
        options.error = u"this launcher does not take %1%2"_s.arg(name, accepts.fixed.isEmpty() ? QString()
                                                                                          : u": "_s + accepts.fixed);
        return true;
    };
    // Runs before the values are checked, so an option the launcher does not take is refused even
    // with a good value. If both are unwanted, only "--config" is named.
    if (refuseUnused(config, accepts.configuration, u"--config"_s) || refuseUnused(type, accepts.editionType, u"--type"_s))
        return options;

    if (config) {
        if (!configurationRecord(*config).isValid()) {
            options.error = u"unknown configuration \"%1\" after --config (one of: %2)"_s.arg(
                config->left(64), configurationNames().join(u", "_s));
            return options;
        }
        options.configurationName = *config;
    }
    const auto hasLevels = [&levels](const AppsModel::Row &row) { return !levels.levels(row.serialId).isEmpty(); };
    if (type) {
        bool number = false;
        // Text such as "27x" leaves the flag false and is refused like a number without a table
        // row.
        const int value = type->toInt(&number);
        if (!number || !apps.serialIdOfType(value).isValid()) {
            options.error = u"unknown edition type \"%1\" after --type (1 to %2)"_s.arg(type->left(64)).arg(apps.count());
            return options;
        }
        if (levels.levels(apps.serialIdOfType(value).toString()).isEmpty()) {
            options.error = u"edition type %1 has no levels in this build (types with levels: %2)"_s.arg(value).arg(
                typeList(apps, hasLevels));
            return options;
        }
        options.editionType = value;
    }
    // Without "--config" the name is empty, the record is invalid and its map is empty, so this is
    // false and the host check is skipped.
    const bool server = configurationRecord(options.configurationName).toMap().value(u"isServer"_s).toBool();
    // Tests the type in effect, so the default of 27 is checked too when "--type" was not given.
    if (server && !apps.accessIds().contains(apps.serialIdOfType(options.editionType).toString())) {
        options.error = u"the configuration \"%1\" makes a two-player host, but clients do not accept edition type %2;"
                        " choose one of the two-player editions with --type (%3)"_s
                            .arg(options.configurationName)
                            .arg(options.editionType)
                            .arg(typeList(apps, [&apps](const AppsModel::Row &row) {
                                return apps.accessIds().contains(row.serialId);
                            }));
    }
    return options;
}

} // namespace plunio
