#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// The start of the root window (`shellStart`): the entry point asks for the root's init through
// this signal, which the root connects to, once loading has finished and the event loop runs.
class RootStart : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Emits initRequested(language) from the event loop, never during the caller's own call.
    void requestInit(const QString &language);

signals:
    void initRequested(const QString &language);
};

} // namespace plunio
