/*
 * Queues the signal on this object with a copied language, so the caller's string may be gone by
 * then.
 */
#include "shell/rootstart.h"

namespace plunio {

void RootStart::requestInit(const QString &language)
{
    QMetaObject::invokeMethod(this, [this, language] { emit initRequested(language); }, Qt::QueuedConnection);
}

} // namespace plunio
