#pragma once

// A player's program of `blocks` blocks as a benchmark or a probe sends it: its event's
// function, its hero block, then moves, written short so that 10,000 blocks fit in one frame
// the host takes.
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace fixture {

inline QJsonObject longProgram(int blocks, const QString &hero)
{
    using namespace Qt::StringLiterals;
    QJsonArray all;
    QJsonArray queue;
    all.append(QJsonObject{{u"id"_s, 1}, {u"parentId"_s, 0}, {u"type"_s, u"VARIABLE"_s},
                           {u"name"_s, u"character"_s}, {u"value"_s, hero}});
    queue.append(1);
    for (int id = 2; id < blocks; ++id) {
        queue.append(id);
        all.append(QJsonObject{{u"id"_s, id}, {u"type"_s, u"Task"_s},
                               {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                                         {u"data"_s, QJsonObject{{u"name"_s, u"move-right"_s}}}}}});
    }
    all.prepend(QJsonObject{{u"id"_s, 0}, {u"queue"_s, queue}, {u"readFromContext"_s, QJsonArray()},
                            {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}});
    return {{u"blocks"_s, all},
            {u"eventsLoop"_s, QJsonArray{QJsonObject{{u"id"_s, 0}, {u"events"_s, QJsonArray{0}}, {u"type"_s, u"RUN_main"_s}}}},
            {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
}

} // namespace fixture
