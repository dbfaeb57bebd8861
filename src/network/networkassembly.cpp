#include "network/networkassembly.h"

#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

using namespace Qt::StringLiterals;

namespace plunio {

NetworkAssembly::NetworkAssembly(QObject &owner)
    : controller(new WebSocketController(&owner))
    , characters(new WebCharactersModel(&owner))
{
    QObject::connect(controller, &WebSocketController::accessDenied, characters, &WebCharactersModel::reset);
    QObject::connect(controller, &WebSocketController::serverError, characters, &WebCharactersModel::reset);
}

void NetworkAssembly::publish(const std::function<void(const QString &, QObject *)> &add) const
{
    add(u"webSocketController"_s, controller);
    add(u"webCharactersModel"_s, characters);
}

} // namespace plunio
