#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace plunio {

// One event of the program (the start of the run for a hero, a message, a click, a collision)
// with the programs it runs, and its progress in the current run.
struct EventLoop
{
    int id = -1;
    QString type = QStringLiteral("RUN");
    QList<int> events;        // ids of the event's program blocks (in practice one "Main")

    QList<int> eventsBuffor;  // the events that have not finished in this run
    int index = 0;            // position in eventsBuffor of the event whose turn it is
    int eventsCount = 0;      // events at preparation (kept for the editor's information)
    bool stepping = false;    // a step of this loop is started and has not ended
};

} // namespace plunio
