#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

#include <optional>

namespace plunio {

class IncomingMessage;

// The host's access check: a client proves with an access request listing the edition ids it
// accepts that it may join this host. answer() is the pure rule, for any socket server that
// sees the frames; an instance also remembers, per connection, whether it asked and was let in,
// so that the game handler drops the frames of the others and a repeated request costs the
// host nothing.
class AccessCheck
{
public:
    // What a connection's frame meant for the check.
    enum class Outcome {
        NotARequest, // any other message
        Unreadable,  // an access request whose ids cannot be read (no answer)
        Repeated,    // a second request of the same connection (answered once only)
        Allowed,
        Denied,
    };

    // The reply to send back to the sender of `frame`: allowed with the own id when
    // `ownEditionId` is one of the requested ids, denied otherwise. Nothing for a frame that is
    // not an access request or that does not parse.
    static std::optional<QString> answer(const QString &frame, const QString &ownEditionId);
    // The same for a message already read: allowed, denied, or nothing when its ids cannot
    // be read or it is no request.
    static std::optional<bool> decide(const IncomingMessage &message, const QString &ownEditionId);

    // decide() for the connection `id`, remembering the first answer it got.
    Outcome check(const IncomingMessage &message, int id, const QString &ownEditionId);
    bool isAllowed(int id) const { return m_answers.value(id, false); }
    // The connection closed.
    void forget(int id) { m_answers.remove(id); }

private:
    // Connections that asked, and whether they were let in.
    QHash<int, bool> m_answers;
};

} // namespace plunio
