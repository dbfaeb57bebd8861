/*
 * Turns a block's JSON record into an EngineBlock and back, and into a variant map with its
 * runtime values. Reading goes through a Reader bound to the record and the caller's error text:
 * the first check that fails writes the message and answers false, and read() then gives no block.
 * write() produces the document form, in which a call in progress looks like one at rest.
 * toVariant() starts from that form and puts the runtime type and a call's live fields over it.
 */
#include "engine/blockcodec.h"

#include "engine/jsrules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

using Kind = EngineBlock::Kind;

// Holds the record by reference, so the object must outlive the reader. Its methods answer false
// through fail(), which lets callers chain them with && and stop at the first message.
struct Reader
{
    const QJsonObject &o;
    QString *error;
    // Stays -1 until the record's own id has been read, so an error in that id is reported without
    // a number.
    int id = -1;

    bool fail(const QString &what)
    {
        // The caller may pass no error text. With id 7 the message begins "block 7:", without one
        // just "block:".
        if (error)
            *error = id >= 0 ? u"block %1: %2"_s.arg(id).arg(what) : u"block: %1"_s.arg(what);
        return false;
    }

    // An absent key fails like any other non-number, and a failure leaves `out` as it was. With
    // `allowMinusOne`, -1 stands for no block.
    bool readId(const QString &key, int &out, bool allowMinusOne = false)
    {
        const QJsonValue v = o.value(key);
        if (allowMinusOne && v.isDouble() && v.toDouble() == -1) {
            out = -1;
            return true;
        }
        if (!BlockCodec::isId(v))
            return fail(u"\"%1\" is not a block id"_s.arg(key));
        out = int(v.toDouble());
        return true;
    }

    bool readText(const QString &key, QString &out, bool required)
    {
        const QJsonValue v = o.value(key);
        // Only an absent key is excused for an optional text; a null under the key still fails. An
        // empty text passes even when required.
        if (v.isUndefined() && !required)
            return true;
        if (!v.isString())
            return fail(u"\"%1\" is not a text"_s.arg(key));
        if (v.toString().size() > BlockCodec::kMaxTextLength)
            return fail(u"\"%1\" is too long"_s.arg(key));
        out = v.toString();
        return true;
    }

    // The list under key into out; an absent key leaves out empty.
    bool readList(const QString &key, qsizetype maxLength, QJsonArray &out)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return true;
        if (!v.isArray())
            return fail(u"\"%1\" is not a list"_s.arg(key));
        // Assigned before the length is checked, so a list that is too long is left in `out` on
        // failure.
        out = v.toArray();
        if (out.size() > maxLength)
            return fail(u"\"%1\" is too long"_s.arg(key));
        return true;
    }

    // Checks the form of the ids only: duplicates and ids that belong to no block pass. Ids read
    // before a bad entry stay in `out`, which does no harm because read() drops the whole block.
    bool readQueue(QList<int> &out)
    {
        QJsonArray a;
        if (!readList(u"queue"_s, BlockCodec::kMaxListLength, a))
            return false;
        out.reserve(a.size());
        for (const QJsonValue &e : a) {
            if (!BlockCodec::isId(e))
                return fail(u"\"queue\" holds something that is not a block id"_s);
            out.append(int(e.toDouble()));
        }
        return true;
    }

    bool readContextList(QJsonArray &out)
    {
        QJsonArray a;
        if (!readList(u"readFromContext"_s, 64, a))
            return false;
        // An entry is either a plain text or an object with a text "name" and optionally a
        // "value"; a boolean, list or object as value fails.
        for (const QJsonValue &e : a) {
            if (e.isString())
                continue;
            if (!e.isObject() || !e.toObject().value(u"name"_s).isString())
                return fail(u"\"readFromContext\" holds an entry without a name"_s);
            const QJsonValue value = e.toObject().value(u"value"_s);
            if (!(value.isUndefined() || value.isNull() || value.isString() || value.isDouble()))
                return fail(u"\"readFromContext\" holds a value that is neither text nor number"_s);
        }
        out = a;
        return true;
    }
};

} // namespace

// Zero is a valid id. 3 passes, while 2.5 fails because truncation gives 2, and "3" fails because
// it is a text.
bool BlockCodec::isId(const QJsonValue &v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return d >= 0 && d <= kMaxId && d == std::trunc(d);
}

std::optional<EngineBlock> BlockCodec::read(const QJsonValue &record, QString *error)
{
    if (!record.isObject()) {
        if (error)
            *error = u"a block record is not an object"_s;
        return std::nullopt;
    }
    const QJsonObject o = record.toObject();
    Reader r{o, error};
    EngineBlock b;
    if (!r.readId(u"id"_s, b.id))
        return std::nullopt;
    // From here on the messages of fail() name the block.
    r.id = b.id;
    const QJsonValue type = o.value(u"type"_s);
    const auto kind = type.isString() ? EngineBlock::kindFromType(type.toString()) : std::nullopt;
    if (!kind) {
        r.fail(u"unknown type %1"_s.arg(type.isString() ? type.toString() : u"(none)"_s));
        return std::nullopt;
    }
    b.kind = *kind;
    b.loadedContainer = type.toString() != u"LOOP";

    const QJsonValue parent = o.value(u"parentId"_s);
    // Absent and null are stored as they came, because write() leaves the key out for the first
    // and writes null for the second.
    if (parent.isUndefined() || parent.isNull()) {
        b.parentId = parent;
    } else if (BlockCodec::isId(parent)) {
        b.parentId = int(parent.toDouble());
    } else {
        r.fail(u"\"parentId\" is not a block id"_s);
        return std::nullopt;
    }

    bool ok = true;
    switch (b.kind) {
    case Kind::Function:
        ok = r.readQueue(b.queue) && r.readContextList(b.readFromContext)
            && r.readText(u"subname"_s, b.subname, false);
        break;
    case Kind::Container:
        ok = r.readQueue(b.queue);
        break;
    case Kind::Call:
        ok = r.readQueue(b.queue) && r.readContextList(b.readFromContext);
        break;
    case Kind::Repeat: {
        ok = r.readQueue(b.queue);
        const QJsonValue rep = o.value(u"repeats"_s);
        // This checks the type only; the range follows once the value is turned into a number.
        if (ok && !(rep.isUndefined() || rep.isNull() || rep.isDouble()
                    || (rep.isString() && rep.toString().size() <= kMaxTextLength)))
            ok = r.fail(u"\"repeats\" is neither a number nor a text"_s);
        // A counted loop runs a whole number of times, none at least; a text names the variable
        // that counts (or is a number written as text).
        const double times = rep.isDouble() ? rep.toDouble()
                             : rep.isString() && JsRules::readsAsNumber(rep.toString()) ? JsRules::toNumber(rep.toString())
                                                                                       : 0.0;
        // The test is negated as a whole so that NaN, for which each comparison is false, is
        // refused too. A variable's name, null or an absent value counts as 0 and passes; 2.5 does
        // not.
        if (ok && !(times >= 0 && times <= kMaxRepeats && times == std::trunc(times)))
            ok = r.fail(u"\"repeats\" %1 is not a whole number from 0 to %2"_s.arg(times).arg(kMaxRepeats));
        // The value is kept in the form it came in, so a number written as text is written back as
        // text.
        b.repeats = rep;
        break;
    }
    case Kind::RepeatFromContext:
        ok = r.readQueue(b.queue) && r.readText(u"contextVariable"_s, b.contextVariable, false);
        break;
    case Kind::While:
        ok = r.readQueue(b.queue) && r.readText(u"condition"_s, b.condition, true);
        break;
    case Kind::Variable: {
        ok = r.readText(u"name"_s, b.name, true);
        const QJsonValue value = o.value(u"value"_s);
        if (ok && !(value.isUndefined() || value.isDouble()
                    || (value.isString() && value.toString().size() <= kMaxTextLength)))
            ok = r.fail(u"\"value\" is neither a text nor a number"_s);
        // An absent value becomes an empty text, so the key is present when the block is written;
        // null was refused above.
        b.value = value.isUndefined() ? QJsonValue(QString()) : value;
        break;
    }
    case Kind::Condition:
    case Kind::ConditionIfElse: {
        ok = r.readText(u"condition"_s, b.condition, true) && r.readId(u"ifId"_s, b.ifId);
        if (!ok)
            break;
        const QJsonValue elseValue = o.value(u"elseId"_s);
        // Only a plain Condition may lack an else branch: absent, null and -1 all end as -1. A
        // ConditionIfElse needs a real id here.
        if (b.kind == Kind::Condition && (elseValue.isUndefined() || elseValue.isNull()))
            b.elseId = -1;
        else
            ok = r.readId(u"elseId"_s, b.elseId, b.kind == Kind::Condition);
        break;
    }
    case Kind::Task:
        b.action = o.value(u"action"_s);
        if (!b.action.isObject())
            ok = r.fail(u"a task has no action record"_s);
        break;
    case Kind::Empty:
        // Taken unchecked, unlike a task's action, so it may be undefined.
        b.action = o.value(u"action"_s);
        break;
    }
    if (!ok)
        return std::nullopt;
    return b;
}

QJsonObject BlockCodec::write(const EngineBlock &b)
{
    QJsonObject o;
    o.insert(u"id"_s, b.id);
    o.insert(u"type"_s, b.documentType());
    if (!b.parentId.isUndefined())
        o.insert(u"parentId"_s, b.parentId);
    const auto queue = [&]() {
        QJsonArray a;
        for (int id : b.queue)
            a.append(id);
        return a;
    };
    switch (b.kind) {
    case Kind::Function:
        o.insert(u"readFromContext"_s, b.readFromContext);
        o.insert(u"queue"_s, queue());
        o.insert(u"subname"_s, b.subname);
        break;
    case Kind::Container:
        o.insert(u"queue"_s, queue());
        break;
    case Kind::Call: {
        // A call in progress names its working copy; the document names the function itself.
        QJsonArray a = queue();
        // With a queue of [57] and an original function 4, the document gets [4]; at rest the
        // queue is written as it is.
        if (b.orginalFunctionId >= 0)
            a = QJsonArray{b.orginalFunctionId};
        o.insert(u"queue"_s, a);
        o.insert(u"readFromContext"_s, b.readFromContext);
        // Both fields are written in their resting state whatever the block holds, so a saved
        // program carries nothing of a running call.
        o.insert(u"copyOfFunction"_s, QJsonValue::Null);
        o.insert(u"orginalFunctionId"_s, -1);
        break;
    }
    case Kind::Repeat:
        if (!b.repeats.isUndefined())
            o.insert(u"repeats"_s, b.repeats);
        o.insert(u"queue"_s, queue());
        break;
    case Kind::RepeatFromContext:
        o.insert(u"contextVariable"_s, b.contextVariable);
        o.insert(u"queue"_s, queue());
        break;
    case Kind::While:
        o.insert(u"condition"_s, b.condition);
        o.insert(u"queue"_s, queue());
        break;
    case Kind::Variable:
        o.insert(u"name"_s, b.name);
        o.insert(u"value"_s, b.value);
        break;
    case Kind::Condition:
    case Kind::ConditionIfElse:
        o.insert(u"ifId"_s, b.ifId);
        o.insert(u"elseId"_s, b.elseId);
        o.insert(u"condition"_s, b.condition);
        break;
    case Kind::Task:
    case Kind::Empty:
        // Inserting an undefined value adds no key, so an empty block read without an action is
        // written without one.
        o.insert(u"action"_s, b.action);
        break;
    }
    return o;
}

QVariantMap BlockCodec::toVariant(const EngineBlock &b)
{
    QVariantMap m = write(b).toVariantMap();
    m.insert(u"type"_s, b.runtimeType());
    if (b.kind == Kind::Call) {
        // Undoes the replacement made by write(): the map shows the queue the call has now,
        // working copy included.
        m.insert(u"queue"_s, QVariantList(b.queue.cbegin(), b.queue.cend()));
        // No copy is given as null rather than -1, the same form the document uses.
        m.insert(u"copyOfFunction"_s,
                 b.copyOfFunction >= 0 ? QVariant(b.copyOfFunction) : QVariant::fromValue(nullptr));
        m.insert(u"orginalFunctionId"_s, b.orginalFunctionId);
    }
    return m;
}

} // namespace plunio
