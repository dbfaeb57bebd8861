#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>

#include "hosted/quorvel/websocketserver.h"

namespace plunio {

// The player's device manager: the camera's frame source, the blob tracker's and the display's
// options, and the WebSocket server of a two-player host. A developer's machine has no camera:
// there is no frame source and both option records are empty.
class QuorvelDeviceManager : public QObject
{
    Q_OBJECT
    // The camera's frames (null: no camera).
    Q_PROPERTY(QObject *frameSource READ frameSource CONSTANT)
    // Show the camera's frames while the application draws no background of its own.
    Q_PROPERTY(bool showCameraPreviewWhenNoBackground MEMBER m_showPreview NOTIFY showCameraPreviewWhenNoBackgroundChanged)
    // The host's WebSocket server (null outside a host).
    Q_PROPERTY(plunio::QuorvelWebSocketServer *webSocketServer READ webSocketServer CONSTANT)
public:
    explicit QuorvelDeviceManager(QuorvelWebSocketServer *server = nullptr, QObject *parent = nullptr);

    QObject *frameSource() const { return nullptr; }
    QuorvelWebSocketServer *webSocketServer() const { return m_server; }
    Q_INVOKABLE QVariantMap getTrackerOptions() const { return m_trackerOptions; }
    Q_INVOKABLE QVariantMap getDisplayOptions() const { return m_displayOptions; }
    void setOptions(const QVariantMap &tracker, const QVariantMap &display);

signals:
    void showCameraPreviewWhenNoBackgroundChanged();

private:
    QuorvelWebSocketServer *m_server;
    QVariantMap m_trackerOptions;
    QVariantMap m_displayOptions;
    bool m_showPreview = false;
};

} // namespace plunio
