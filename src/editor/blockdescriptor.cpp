#include "editor/blockdescriptor.h"

using namespace Qt::StringLiterals;

namespace plunio {

QString BlockDescriptor::textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int
        || value.typeId() == QMetaType::LongLong)
        return QString::number(value.toLongLong());
    return value.toString();
}

QVariantMap BlockDescriptor::toMap() const
{
    return {{u"name"_s, name}, {u"group"_s, group}, {u"type"_s, type}, {u"parentBlockId"_s, parentBlockId},
            {u"blockId"_s, blockId}, {u"ifId"_s, ifId}, {u"elseId"_s, elseId}, {u"text"_s, text},
            {u"data"_s, data}, {u"itemImageSource"_s, itemImageSource}, {u"direction"_s, direction},
            {u"item"_s, item}, {u"subname"_s, subname}, {u"parameters"_s, parameters},
            {u"paramValues"_s, paramValues}, {u"functionid"_s, functionId}, {u"variableName"_s, variableName},
            {u"value"_s, value}};
}

BlockDescriptor BlockDescriptor::fromMap(const QVariantMap &r)
{
    const auto id = [&r](const QString &key) {
        bool ok = false;
        const int v = r.value(key).toInt(&ok);
        return ok ? v : -1;
    };
    BlockDescriptor d;
    d.name = r.value(u"name"_s).toString();
    d.group = r.value(u"group"_s).toString();
    d.type = r.value(u"type"_s).toString();
    d.parentBlockId = id(u"parentBlockId"_s);
    d.blockId = id(u"blockId"_s);
    d.ifId = id(u"ifId"_s);
    d.elseId = id(u"elseId"_s);
    d.text = textOf(r.value(u"text"_s));
    d.data = r.value(u"data"_s).toMap();
    d.itemImageSource = r.value(u"itemImageSource"_s).toString();
    d.direction = r.value(u"direction"_s).toString();
    d.item = r.value(u"item"_s).toString();
    d.subname = r.value(u"subname"_s).toString();
    d.parameters = r.value(u"parameters"_s).toString();
    d.paramValues = r.value(u"paramValues"_s).toList();
    d.functionId = id(u"functionid"_s);
    d.variableName = r.value(u"variableName"_s).toString();
    d.value = textOf(r.value(u"value"_s));
    return d;
}

} // namespace plunio
