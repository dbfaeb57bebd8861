#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace plunio {

// What the camera interaction sets on the player's blob tracker: every tracker setting from the
// device manager's tracker options (with its default while the option is absent), and the area
// the simulated input covers from the display options.
class InteractionSettings : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // {skipGhosts, ghostRadius, useTrackDark, useHighpass, useAmplify, useSmooth, useDynamicBG,
    //  learnRate, threshold, highpassBlur, highpassNoise, highpassAmp, smooth,
    //  contourMinAreaRadius, contourMaxAreaRadius, contourThreshold, trackerPersistence,
    //  trackerMaximumDistance, useSimulateMouse}
    Q_INVOKABLE static QVariantMap trackerSettings(const QVariantMap &trackerOptions);
    // {scaled, width, height}: scaled to display_width by display_height when the display's
    // size mode is not full screen; not scaled and 0 by 0 without display options.
    Q_INVOKABLE static QVariantMap inputArea(const QVariantMap &displayOptions);
};

} // namespace plunio
