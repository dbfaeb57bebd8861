/*
 * Both entry points turn raw bytes into engine input and return 0 unless a check aborts the
 * process. One loads a program, compares its saved forms and ticks it on a manual clock with
 * heroes that answer after 0 ms. The other builds two variable maps from text lines and passes
 * them as one scope to the condition and expression parsers. Input that is refused is a normal
 * outcome, but it must leave the program unchanged or come with a reason.
 */
#include "fuzzentries.h"

#include "engine/conditionparser.h"
#include "engine/delayeddispatcher.h"
#include "engine/expressionparser.h"
#include "engine/jsrules.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QtGlobal>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace plunio::fuzz {

namespace {

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// Aborting makes a failed check look like a crash, which a fuzzer records; unlike assert, it also
// works in builds with NDEBUG.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

int programDocument(const uint8_t *data, size_t size)
{
    qInstallMessageHandler(quietMessages);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return 0;
    ManualScheduler clock;
    QueueEngine engine(clock);
    DelayedDispatcher heroes(clock, 0);
    engine.setDispatcher(heroes.dispatcher());
    int records = 0;
    engine.setTaskMiddlewares({[&records](const QVariant &) { ++records; }});
    const QJsonObject before = engine.serialize();
    const QString error = engine.deserialize(doc.object());
    if (!error.isEmpty()) {
        check(engine.serialize() == before, "a refused document changed the program");
        return 0;
    }
    // The comparison starts from the first saved form, not from the input, because loading may
    // normalize a document. From then on, saving and loading must change nothing.
    const QJsonObject saved = engine.serialize();
    QueueEngine again(clock);
    check(again.deserialize(saved).isEmpty(), "a saved program does not load again");
    check(again.serialize() == saved, "a saved program loads differently");

    engine.setGlobalVariable(u"PLANT_main"_s, 1);
    engine.setGlobalVariable(u"FIELD_TOP_main"_s, u"PLANT"_s);
    engine.prepareEventLoops();
    for (int tick = 0; tick < 40; ++tick) {
        const Promise p = engine.runEventsLoops();
        clock.runUntilIdle();
        check(!p.isPending(), "a tick never settled with heroes that always answer");
        // A rejected tick means that the program ended or failed, and both are valid results here.
        if (p.isRejected())
            break;
    }
    engine.stop();
    return 0;
}

int condition(const uint8_t *data, size_t size)
{
    qInstallMessageHandler(quietMessages);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(u'\n');
    QVariantMap globals{{u"PLANT_main"_s, 2}, {u"FIELD_TOP_main"_s, QVariantMap{{u"type"_s, u"OUT"_s}}}};
    QVariantMap context;
    for (qsizetype i = 2; i < lines.size() && i < 34; ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq < 0)
            continue;
        QString name = lines[i].left(eq);
        const QString value = lines[i].mid(eq + 1);
        QVariantMap &target = name.startsWith(u'@') ? context : globals;
        if (name.startsWith(u'@'))
            name.remove(0, 1);
        bool isNumber = false;
        const double n = value.toDouble(&isNumber);
        target.insert(name, isNumber ? QVariant(n) : QVariant(value));
    }
    const ValueScope scope(&context, &globals);
    QString why;
    const auto result = ConditionParser::test(lines.value(0), scope, &why);
    check(result.has_value() || !why.isEmpty(), "a refused condition gave no reason");
    // Without this, a reason left by the condition could satisfy the check on the value.
    why.clear();
    const auto value = ExpressionParser::evaluate(lines.value(1), scope, &why);
    check(value.has_value() || !why.isEmpty(), "a refused value gave no reason");
    if (value)
        ConditionParser::lookup(JsRules::toString(*value), scope);
    return 0;
}

} // namespace plunio::fuzz
