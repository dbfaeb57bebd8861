#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace plunio {

// The host's access check: a client proves with its first frame, an access request listing the
// edition ids it accepts, that it may join this host. answer() is the pure rule, for any
// socket server that sees the frames; an instance also remembers which clients (by their index
// in the server's client list) were allowed, so that the game handler can drop the frames of
// the others.
class AccessCheck
{
public:
    // The reply to send back to the sender of `frame`: allowed with the own id when
    // `ownEditionId` is one of the requested ids, denied otherwise. Nothing for a frame that is
    // not an access request or that does not parse (logged).
    static std::optional<QString> answer(const QString &frame, const QString &ownEditionId);

    // answer() for the client at `index`, remembering the outcome of an access request.
    std::optional<QString> check(const QString &frame, int index, const QString &ownEditionId);
    bool isAllowed(int index) const { return m_allowed.contains(index); }
    // The client's connection closed: a returning client asks again.
    void forget(int index) { m_allowed.remove(index); }

private:
    QSet<int> m_allowed;
};

} // namespace plunio
