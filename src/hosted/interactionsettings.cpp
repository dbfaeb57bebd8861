/*
 * Reduces two loosely typed option maps to maps with a fixed set of keys, each holding a plain
 * number or bool, so callers need no checks for absent options. Both functions are static and keep
 * no state.
 */
#include "hosted/interactionsettings.h"

using namespace Qt::StringLiterals;

namespace plunio {

QVariantMap InteractionSettings::trackerSettings(const QVariantMap &options)
{
    QVariantMap settings;
    const auto number = [&](const QString &key) {
        bool ok = false;
        const double value = options.value(key).toDouble(&ok);
        settings.insert(key, ok ? value : 0.0);
    };
    const auto flag = [&](const QString &key) { settings.insert(key, options.value(key).toBool()); };
    for (const QString &key : {u"skipGhosts"_s, u"ghostRadius"_s, u"learnRate"_s, u"threshold"_s, u"highpassBlur"_s,
                               u"highpassNoise"_s, u"highpassAmp"_s, u"smooth"_s, u"contourMinAreaRadius"_s,
                               u"contourMaxAreaRadius"_s, u"contourThreshold"_s, u"trackerPersistence"_s,
                               u"trackerMaximumDistance"_s})
        number(key);
    for (const QString &key : {u"useTrackDark"_s, u"useHighpass"_s, u"useAmplify"_s, u"useSmooth"_s,
                               u"useDynamicBG"_s, u"useSimulateMouse"_s})
        flag(key);
    return settings;
}

QVariantMap InteractionSettings::inputArea(const QVariantMap &display)
{
    // The full-screen constant comes from the same map. A non-empty map lacking both keys compares
    // two invalid values, which are equal, so it counts as not scaled.
    const bool scaled = !display.isEmpty()
                        && display.value(u"display_size_mode"_s) != display.value(u"_DISPLAY_SIZE_FULLSCREEN"_s);
    return {{u"scaled"_s, scaled},
            {u"width"_s, scaled ? display.value(u"display_width"_s).toDouble() : 0.0},
            {u"height"_s, scaled ? display.value(u"display_height"_s).toDouble() : 0.0}};
}

} // namespace plunio
