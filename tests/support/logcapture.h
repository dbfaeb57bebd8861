#pragma once

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace plunio::test {

// The messages of one type that the process logs while a capture lives; the handler before it
// comes back when it ends. One capture at a time.
class LogCapture
{
public:
    explicit LogCapture(QtMsgType type)
    {
        state().type = type;
        state().lines.clear();
        m_previous = qInstallMessageHandler(capture);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QStringList &lines() const { return state().lines; }

private:
    struct State {
        QtMsgType type = QtWarningMsg;
        QStringList lines;
    };
    static State &state()
    {
        static State s;
        return s;
    }
    static void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == state().type)
            state().lines << message;
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace plunio::test
