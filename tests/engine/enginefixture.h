#pragma once

// Shared by the engine tests: a tiny text form of block programs, built through the same
// engine operations the editor uses, and a headless run on the manual clock.
//
//   move              a task named "move"           move*3 / move*a   a move of count 3 / a
//   repeat 3 { ... }  a counted loop                repeatctx a { ... }  count read from a
//   while 'x < 3' { ... }                           if 'c' { ... } [else { ... }]
//   set x 'x + 1'     a variable block              hero b1           the hero block
//   def F1(a,b) { ... }   a function                call F1(a=2,b=x)  a call
//   event RUN_b1 { ... }  an event (statements outside any event go to RUN_main)
//   empty             an empty placeholder

#include "engine/delayeddispatcher.h"
#include "engine/jsrules.h"
#include "engine/promise.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <stdexcept>

namespace plunio::test {

using namespace Qt::StringLiterals;

class ProgramBuilder
{
public:
    explicit ProgramBuilder(QueueEngine &engine) : m_engine(engine) {}

    void build(const QString &text)
    {
        m_tokens = tokenize(text);
        m_at = 0;
        while (m_at < m_tokens.size())
            statement(-1);
    }
    int function(const QString &name) const { return m_functions.value(name, -1); }
    // The action record of a task of that name, as the editor makes it.
    static QVariantMap task(const QString &name)
    {
        return {{u"type"_s, u"CREATE_TASK"_s},
                {u"data"_s, QVariantMap{{u"name"_s, name}, {u"data"_s, QVariant::fromValue(nullptr)}}}};
    }

private:
    static QStringList tokenize(const QString &text)
    {
        QStringList out;
        static const QRegularExpression re(u"'([^']*)'|(\\S+)"_s);
        auto it = re.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            out << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
        }
        return out;
    }
    QString next()
    {
        if (m_at >= m_tokens.size())
            throw std::runtime_error("program text ends early");
        return m_tokens.at(m_at++);
    }
    void expect(const QString &token)
    {
        if (next() != token)
            throw std::runtime_error("program text: expected a brace");
    }
    int mainContainer()
    {
        if (!m_mains.contains(u"RUN_main"_s))
            openEvent(u"RUN_main"_s);
        return m_mains.value(u"RUN_main"_s);
    }
    int openEvent(const QString &type)
    {
        const int loop = m_engine.createEventLoop(type);
        const int main = m_engine.createFunc();
        m_engine.addBlockToEventsLoop(loop, main);
        m_mains.insert(type, main);
        return main;
    }
    void body(int container)
    {
        expect(u"{"_s);
        while (m_at < m_tokens.size() && m_tokens.at(m_at) != u"}")
            statement(container);
        expect(u"}"_s);
    }
    static QVariant count(const QString &text)
    {
        bool ok = false;
        const int n = text.toInt(&ok);
        return ok ? QVariant(n) : QVariant(text);
    }
    // "F1(a=2,b=x)" -> name and the list of (name, value) pairs.
    static QString signature(const QString &token, QList<QPair<QString, QString>> &params)
    {
        const qsizetype open = token.indexOf(u'(');
        if (open < 0)
            return token;
        const QString inner = token.mid(open + 1, token.size() - open - 2);
        for (const QString &p : inner.split(u',', Qt::SkipEmptyParts)) {
            const QStringList kv = p.split(u'=');
            params.append({kv.value(0), kv.value(1)});
        }
        return token.left(open);
    }
    void statement(int container)
    {
        const QString word = next();
        if (word == u"event") {
            const int main = openEvent(next());
            body(main);
            return;
        }
        if (word == u"def") {
            QList<QPair<QString, QString>> params;
            const QString name = signature(next(), params);
            QVariantList context{u"character"_s};
            for (const auto &p : params)
                context << QVariantMap{{u"name"_s, p.first}};
            const int f = m_engine.createFunc(context);
            QVariantMap block = m_engine.getBlockById(f).toMap();
            block.insert(u"subname"_s, name);
            m_engine.updateBlockById(block, f);
            m_functions.insert(name, f);
            body(f);
            return;
        }
        if (container < 0)
            container = mainContainer();
        int id = -1;
        if (word == u"repeat" || word == u"repeatctx") {
            id = word == u"repeat" ? m_engine.createRepeatLoop(count(next()))
                                   : m_engine.createRepeatLoopFromContext(next());
            m_engine.addBlockToLoop(container, id);
            body(id);
            return;
        }
        if (word == u"while") {
            id = m_engine.createWhileLoop(next());
            m_engine.addBlockToLoop(container, id);
            body(id);
            return;
        }
        if (word == u"if") {
            const QString condition = next();
            // Look past the branch for an else.
            int depth = 0;
            qsizetype close = m_at;
            for (; close < m_tokens.size(); ++close) {
                if (m_tokens.at(close) == u"{")
                    ++depth;
                if (m_tokens.at(close) == u"}" && --depth == 0)
                    break;
            }
            const bool hasElse = close + 1 < m_tokens.size() && m_tokens.at(close + 1) == u"else";
            const QVariantMap c = hasElse ? m_engine.createFieldConditionIfElse(condition)
                                          : m_engine.createFieldCondition(condition);
            m_engine.addBlockToLoop(container, c.value(u"id"_s).toInt());
            body(c.value(u"ifId"_s).toInt());
            if (hasElse) {
                expect(u"else"_s);
                body(c.value(u"elseId"_s).toInt());
            }
            return;
        }
        if (word == u"set") {
            const QString name = next();
            id = m_engine.createVariable(name, next());
        } else if (word == u"hero") {
            id = m_engine.createVariable(u"character"_s, next());
        } else if (word == u"empty") {
            id = m_engine.createEmpty(QVariantMap{{u"name"_s, u"empty"_s}, {u"type"_s, u"EMPTY"_s}});
        } else if (word == u"call") {
            QList<QPair<QString, QString>> params;
            const QString name = signature(next(), params);
            QVariantList context{u"character"_s};
            for (const auto &p : params)
                context << QVariantMap{{u"name"_s, p.first}, {u"value"_s, p.second}};
            id = m_engine.createFunctionContainer(context);
            m_engine.addBlockToLoop(id, m_functions.value(name, -1));
        } else if (word.contains(u'*')) {
            const QStringList parts = word.split(u'*');
            const QVariant n = count(parts.value(1));
            id = n.typeId() == QMetaType::Int ? m_engine.createRepeatLoop(n)
                                              : m_engine.createRepeatLoopFromContext(parts.value(1));
            const int t = m_engine.createTask(task(parts.value(0)));
            m_engine.addBlockToLoop(id, t);
        } else {
            id = m_engine.createTask(task(word));
        }
        m_engine.addBlockToLoop(container, id);
    }

    QueueEngine &m_engine;
    QStringList m_tokens;
    qsizetype m_at = 0;
    QHash<QString, int> m_functions;
    QHash<QString, int> m_mains;
};

// One engine on the manual clock, with heroes that take 100 ms per action and a middleware
// that writes down every record.
struct EngineRun
{
    ManualScheduler clock;
    QueueEngine engine{clock};
    DelayedDispatcher heroes{clock, 100};
    QStringList records;

    EngineRun()
    {
        engine.setDispatcher(heroes.dispatcher());
        engine.setTaskMiddlewares({[this](const QVariant &r) { records << describe(r); }});
    }

    static QString describe(const QVariant &record)
    {
        const QVariantMap m = record.toMap();
        const QString type = m.value(u"type"_s).toString();
        if (m.contains(u"robot"_s))
            return type + u' ' + m.value(u"robot"_s).toString() + u':' + m.value(u"action"_s).toString();
        if (m.contains(u"name"_s))
            return type + u' ' + m.value(u"name"_s).toString();
        if (m.contains(u"id"_s))
            return type + u' ' + QString::number(m.value(u"id"_s).toInt());
        return type.isEmpty() ? JsRules::toString(record) : type;
    }

    // Builds the program text (optionally saved and loaded again into the engine).
    ProgramBuilder build(const QString &text, bool saveAndLoad = false)
    {
        ProgramBuilder b(engine);
        b.build(text);
        if (saveAndLoad) {
            const QByteArray saved = QJsonDocument(engine.serialize()).toJson();
            engine.stop();
            const QString error = engine.deserialize(QJsonDocument::fromJson(saved).object());
            if (!error.isEmpty())
                throw std::runtime_error(error.toStdString());
        }
        return b;
    }

    // One tick: "ended" (nothing left), "failed: <why>", or the actions performed in it
    // ("main:move,b1:jump"; "-" for a step without action).
    QString tick(const QStringList &types = {u"*"_s})
    {
        heroes.clearCalls();
        const Promise p = engine.runEventsLoops(types);
        clock.runUntilIdle();
        if (p.isRejected()) {
            if (!p.value().isValid())
                return u"ended"_s;
            return u"failed: "_s + p.value().toMap().value(u"message"_s).toString();
        }
        if (p.isPending())
            return u"pending"_s;
        return heroes.performed().isEmpty() ? u"-"_s : heroes.performed().join(u',');
    }

    // Prepares the run and ticks until the program ends or fails; the list of ticks, the
    // final "failed: ..." included, the final "ended" left out.
    QStringList play(const QStringList &types = {u"*"_s}, int maxTicks = 1200)
    {
        engine.prepareEventLoops();
        QStringList ticks;
        for (int i = 0; i < maxTicks; ++i) {
            const QString t = tick(types);
            if (t == u"ended")
                return ticks;
            ticks << t;
            if (t.startsWith(u"failed") || t == u"pending")
                return ticks;
        }
        ticks << u"too many ticks"_s;
        return ticks;
    }
};

} // namespace plunio::test
