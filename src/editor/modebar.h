#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

class BlocksController;

// The mode bar's state: which of the six views the code area shows ("STATE_EVENT",
// "STATE_EVENTS", "STATE_EVENTS_PREVIEW", "STATE_FUNCTIONS", "STATE_FUNCTIONS_PREVIEW",
// "STATE_FUNCTION") and whether a two-player client has sent its program. The bar's view draws
// from it; the screen switcher and the dialog set change it through this object.
class ModeBar : public QObject
{
    Q_OBJECT
    // The shown view ("STATE_EVENT" at start). Every change clears the selected block and is
    // followed by the selection's codeState.
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    // The state before the last switchStateTo (empty at start).
    Q_PROPERTY(QString lastState READ lastState NOTIFY lastStateChanged)
    // Two-player client: the program has been sent to the host.
    Q_PROPERTY(bool codeSended READ codeSended WRITE setCodeSended NOTIFY codeSendedChanged)
public:
    explicit ModeBar(BlocksController &blocks, QObject *parent = nullptr);

    QString state() const { return m_state; }
    void setState(const QString &state);
    QString lastState() const { return m_lastState; }
    bool codeSended() const { return m_codeSended; }
    void setCodeSended(bool sent);

    // lastState becomes the current state, then `state` the shown one.
    Q_INVOKABLE void switchStateTo(const QString &state);

signals:
    void stateChanged();
    void lastStateChanged();
    void codeSendedChanged();

private:
    BlocksController &m_blocks;
    QString m_state = QStringLiteral("STATE_EVENT");
    QString m_lastState;
    bool m_codeSended = false;
};

} // namespace plunio
