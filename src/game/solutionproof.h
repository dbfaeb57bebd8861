#pragma once

#include "configurator/solutionverdict.h"

#include <functional>
#include <memory>

namespace plunio {

class Scheduler;
class TwoPlayerLink;

// The level editor's proof of a solution before a save: the document's reference solution is
// played on the game's core as the level checker plays it, at both speeds, and on a board with
// random fields under several deals. A two-player level is played as its host plays it.
class SolutionProof
{
public:
    // Makes a host for a two-player level on the run's clock (the network's own controller).
    using HostMaker = std::function<std::unique_ptr<TwoPlayerLink>(Scheduler &clock)>;
    // The deals of a board with random fields.
    static constexpr int Seeds = 5;

    explicit SolutionProof(HostMaker makeHost = {}) : m_makeHost(std::move(makeHost)) {}

    SolutionVerdict operator()(const QJsonObject &level) const;

private:
    HostMaker m_makeHost;
};

} // namespace plunio
