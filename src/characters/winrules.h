#pragma once

#include <QtCore/QVariantMap>

#include <optional>

namespace plunio {

class Ghost;
class BoardPanel;
class Hero;
struct EndCondition;

// The win and loss rules of every mode (0 single player .. 6 ghost) and end condition, tried
// after every move and after collect, drop, use, send-stuff, transfer-energy and click. The
// first rule that answers replaces the action's result; single-player (mode 0) only sets the
// flags isAtEndField / notCollectAll of the heroes the end condition names and lets the
// program's end decide, under every end condition.
class WinRules
{
public:
    // The replacement result, or none to pass `result` on.
    static std::optional<QVariantMap> apply(Hero *actor, BoardPanel *panel, const QVariantMap &result);
    // Mode 6 score of a hero against its ghost's path: (V - N) / L x 100, where V of the L
    // path fields occur in the hero's path and N = L - V. An empty ghost path scores 100.
    static double ghostScore(const Hero *hero, const Ghost *ghost);

private:
    static void singlePlayerFlags(Hero *actor, BoardPanel *panel, const EndCondition &ec, bool allGathered);
};

} // namespace plunio
