#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <optional>

namespace plunio::test {

// The messages the process logs while a capture lives: of one type (or of every type), and of one
// category if one is named. Other messages go on to the handler before it, which comes back when
// the capture ends. One capture at a time.
class LogCapture
{
public:
    // Every message of every type.
    LogCapture() { start(std::nullopt, {}); }
    explicit LogCapture(QtMsgType type, const QByteArray &category = {}) { start(type, category); }
    ~LogCapture() { qInstallMessageHandler(state().previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QStringList &lines() const { return state().lines; }

private:
    struct State {
        std::optional<QtMsgType> type;
        QByteArray category;
        QStringList lines;
        QtMessageHandler previous = nullptr;
    };
    static State &state()
    {
        static State s;
        return s;
    }
    static void start(std::optional<QtMsgType> type, const QByteArray &category)
    {
        state().type = type;
        state().category = category;
        state().lines.clear();
        state().previous = qInstallMessageHandler(capture);
    }
    static void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const State &s = state();
        const bool typeMatches = !s.type || type == *s.type;
        const bool categoryMatches = s.category.isEmpty() || (context.category && s.category == context.category);
        if (typeMatches && categoryMatches)
            state().lines << message;
        else if (s.previous)
            s.previous(type, context, message);
    }
};

} // namespace plunio::test
