#pragma once

#include <QtCore/QString>

namespace plunio {

// The type of an event loop, as program documents spell it: "RUN_main", "MESSAGE_1_b1",
// "CLICK_main", "COLLISION_<what>_main". The hero is always the last part.
struct EventType
{
    enum class Kind { Unknown, Run, Message, Click, Collision };

    Kind kind = Kind::Unknown;
    // The message's envelope or the collision's field ("" for run and click).
    QString detail;
    QString hero;

    static EventType run(const QString &hero) { return {Kind::Run, {}, hero}; }
    static EventType message(const QString &envelope, const QString &hero) { return {Kind::Message, envelope, hero}; }
    static EventType click(const QString &hero) { return {Kind::Click, {}, hero}; }
    static EventType collision(const QString &what, const QString &hero) { return {Kind::Collision, what, hero}; }

    // The document's spelling; "" for Unknown.
    QString toString() const;
    // The event type a text spells; Unknown for a text without a known prefix or a hero part.
    static EventType fromString(const QString &text);

    friend bool operator==(const EventType &a, const EventType &b)
    {
        return a.kind == b.kind && a.detail == b.detail && a.hero == b.hero;
    }
};

} // namespace plunio
