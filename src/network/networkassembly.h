#pragma once

#include <QtCore/QString>

#include <functional>

class QObject;

namespace plunio {

class WebCharactersModel;
class WebSocketController;

// The two-player mode's objects as the composition root builds them: the network controller
// and the two hero slots, which a refused or lost host connection frees. Both are children of
// `owner`.
struct NetworkAssembly
{
    explicit NetworkAssembly(QObject &owner);

    // Gives each object to `add` under its id: "webSocketController", "webCharactersModel".
    void publish(const std::function<void(const QString &, QObject *)> &add) const;

    WebSocketController *controller;
    WebCharactersModel *characters;
};

} // namespace plunio
