#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The state functions of a host: the game hands it the child's programs and coin counts and
// asks it for saved programs (a hosting player answers later, outside the game controller; the
// standalone game's own host at once). The game may also be given none at all: then nothing
// is kept.
class HostServices
{
public:
    virtual ~HostServices() = default;

    // Asks for a stored state ("savedCode" + level index); the answer is not awaited.
    virtual void getStateByParamKey(const QString &paramKey) = 0;
    // Stores a state of this application ("savedCode" + level index with a program document as
    // JSON text, "coinsEarned" with a count).
    virtual void saveStateByParamKey(const QString &paramKey, const QVariant &value) = 0;
    // Stores a state of the whole package ("coinsEarned").
    virtual void savePackageStateByParamKey(const QString &paramKey, const QVariant &value) = 0;
    // Forgets the application's stored state (after the reset confirmation).
    virtual void clearAppState() {}
    // The game is ending: whatever the host holds and has not kept yet is kept now.
    virtual void keepNow() {}
    // The root keeps the players' programs in the application state's playerCodes too.
    virtual bool saveCodesInArray() const { return false; }
};

} // namespace plunio
