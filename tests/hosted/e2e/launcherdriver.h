#pragma once

// The test's hand in a launcher process of the two-player road test: it connects to the test
// over a local socket and, one JSON line at a time, presses items of the launcher's window the
// way a child does (the visible item of that name, found inside the window and on top at its
// centre), reports what the game shows, gives a client its program and takes screenshots.
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtNetwork/QLocalSocket>

class QQmlApplicationEngine;
class QQuickWindow;

namespace plunio {
class CompositionRoot;
class HostedServices;
}

class LauncherDriver : public QObject
{
    Q_OBJECT
public:
    LauncherDriver(QQmlApplicationEngine &engine, plunio::CompositionRoot &root, plunio::HostedServices &hosted,
                   const QString &serverName, const QString &name, QObject *parent = nullptr);

private:
    void readCommands();
    QJsonObject run(const QJsonObject &command);
    QJsonObject press(const QString &name);
    QJsonObject state() const;
    QJsonObject setProgram(const QJsonObject &document);
    QQuickWindow *window() const;

    QQmlApplicationEngine &m_engine;
    plunio::CompositionRoot &m_root;
    plunio::HostedServices &m_hosted;
    QLocalSocket m_socket;
    QByteArray m_pending;
};
