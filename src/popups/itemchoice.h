#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

class PopupSources;

// The choice of the action popups and the message popups: an item (or a hero, an envelope, a
// note) and, where the item is used towards a field, the direction of that field.
//   Item:     use, give and charge; the directions are those of the chosen item.
//   Push:     a direction only (down, up, right, left).
//   Note:     a note and the field it is said to (the five directions), with its message.
//   Envelope: an envelope and optionally a note that travels with it (send).
//   Receive:  an envelope alone (what starts a program).
class ItemChoice : public QObject
{
    Q_OBJECT
    // Name of the chosen item, hero id, envelope or note; empty while none.
    Q_PROPERTY(QString selectedItemType READ selectedItemType NOTIFY changed)
    // Picture of the choice; empty while none.
    Q_PROPERTY(QString headerIconSource READ headerIconSource NOTIFY changed)
    // The chosen direction name, or undefined.
    Q_PROPERTY(QVariant selectedItemDirection READ selectedItemDirection NOTIFY changed)
    // The directions offered for the choice, in order; the row is shown while this is not empty.
    Q_PROPERTY(QStringList directions READ directions NOTIFY changed)
    // Envelope: the note sent along, or null for none.
    Q_PROPERTY(QVariant selectedNote READ selectedNote NOTIFY changed)
    // Note: "message1" for NOTE_1, "message2" for NOTE_2, else empty.
    Q_PROPERTY(QString selectedItemMessage READ selectedItemMessage NOTIFY changed)
    // Submit is offered: a choice is made (a direction, for push).
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    enum class Kind { Item, Push, Note, Envelope, Receive };

    explicit ItemChoice(Kind kind, const PopupSources *sources = nullptr, QObject *parent = nullptr);

    QString selectedItemType() const { return m_item; }
    QString headerIconSource() const { return m_icon; }
    QVariant selectedItemDirection() const { return m_direction.isEmpty() ? QVariant() : QVariant(m_direction); }
    QStringList directions() const { return m_directions; }
    QVariant selectedNote() const { return m_note.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(m_note); }
    QString selectedItemMessage() const;
    bool canSubmit() const;

    // A press on an item button: its picture comes from the item table, and the directions
    // start on the first one offered (picking again puts them back there).
    Q_INVOKABLE void chooseItem(const QString &name);
    // A press on a direction button; ignored for a direction not offered.
    Q_INVOKABLE void chooseDirection(const QString &direction);
    // Envelope: the note to send along.
    Q_INVOKABLE void chooseNote(const QString &note);
    // Opening for an edited block: its item, picture and direction as the block holds them.
    Q_INVOKABLE void loadBlock(const QString &item, const QString &image, const QString &direction);
    // After every answer and on the bin: nothing chosen (push: down).
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    const PopupSources *m_sources;
    Kind m_kind;
    QString m_item;
    QString m_icon;
    QString m_direction;
    QString m_note;
    QStringList m_directions;
};

} // namespace plunio
