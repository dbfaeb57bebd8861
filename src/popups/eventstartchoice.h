#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

class PopupSources;
class ItemChoice;

// What starts a program, for the event popup ("play-btn" or "receive-message") and for the
// envelope popup that follows a message start. Both add a program or edit the one at a row of
// the event list; editing shows that program's current start.
class EventStartChoice : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("popups/itemchoice.h")
    // Event: "play-btn" or "receive-message".
    Q_PROPERTY(QString eventAction READ eventAction NOTIFY changed)
    // Editing the program at editIndex instead of adding one.
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    Q_PROPERTY(int editIndex READ editIndex NOTIFY changed)
    // Receive: the envelope chosen (null for the event popup).
    Q_PROPERTY(ItemChoice *envelope READ envelope CONSTANT)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    enum class Kind { Event, Receive };

    EventStartChoice(Kind kind, const PopupSources *sources = nullptr, QObject *parent = nullptr);

    QString eventAction() const { return m_action; }
    bool isEdit() const { return m_isEdit; }
    int editIndex() const { return m_editIndex; }
    ItemChoice *envelope() const { return m_envelope; }
    bool canSubmit() const;

    // "play-btn" or "receive-message"; anything else is ignored.
    Q_INVOKABLE void chooseAction(const QString &action);
    // Edit mode for event row `index`, showing that program's start (its action or envelope).
    Q_INVOKABLE void editEvent(int index);
    // Receive's Back: an edit goes back to the event popup still editing the same program.
    Q_INVOKABLE void back();
    // The bin: the choice cleared, edit mode kept.
    Q_INVOKABLE void clear();
    // After every answer: the Play start (or no envelope), adding.
    Q_INVOKABLE void reset();
    // The tutorial's answer of a message start: the envelope the child chose, else the first.
    Q_INVOKABLE QString tutorialEnvelope() const;

signals:
    void changed();
    // back() while editing row `index`.
    void backWhileEditing(int index);

private:
    Kind m_kind;
    const PopupSources *m_sources;
    ItemChoice *m_envelope = nullptr;
    QString m_action;
    bool m_isEdit = false;
    int m_editIndex = -1;
};

} // namespace plunio
