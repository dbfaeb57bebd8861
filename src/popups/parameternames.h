#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

class PopupSources;

// The parameter names of a function: at most four letters in the order chosen (calls give their
// values by position, so editing keeps the function's order). A letter that is a variable of
// the program cannot be a parameter.
class ParameterNames : public QObject
{
    Q_OBJECT
    // Records {name}, in the order chosen.
    Q_PROPERTY(QVariantList parameters READ parameters NOTIFY changed)
    // The names joined by single blanks.
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY changed)
    // The letter buttons: the letters that are not variables, and the chosen names.
    Q_PROPERTY(QStringList letters READ letters NOTIFY changed)
    Q_PROPERTY(int maximumParameters READ maximumParameters CONSTANT)
    // Editing an existing function (set by the opener), and its row in the function list.
    Q_PROPERTY(bool isEditing READ isEditing WRITE setEditing NOTIFY changed)
    Q_PROPERTY(int editingItemIndex READ editingItemIndex WRITE setEditingItemIndex NOTIFY changed)
    // Kept for the opener, which sets it before showing and reads it after Submit.
    Q_PROPERTY(bool switchState MEMBER m_switchState NOTIFY changed)
    // Refused while a chosen name has become a variable.
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    explicit ParameterNames(const PopupSources *sources = nullptr, QObject *parent = nullptr);

    QVariantList parameters() const;
    QString headerValue() const { return m_names.join(u' '); }
    QStringList letters() const;
    int maximumParameters() const { return 4; }
    bool isEditing() const { return m_isEditing; }
    void setEditing(bool on);
    int editingItemIndex() const { return m_editingIndex; }
    void setEditingItemIndex(int index);
    bool canSubmit() const;

    Q_INVOKABLE bool isChosen(const QString &letter) const { return m_names.contains(letter); }
    // A press on a letter: chosen letters are taken back, others appended while fewer than four
    // are chosen and the letter is not a variable. Returns whether the letter is chosen now.
    Q_INVOKABLE bool toggle(const QString &letter);
    // Editing: the function's names, separated by blanks, chosen in their own order.
    Q_INVOKABLE void setEditedParameters(const QString &names);
    // The bin: no names chosen; an edit stays an edit of the same function.
    Q_INVOKABLE void clear();
    // After every answer: no names, not editing.
    Q_INVOKABLE void reset();
    // The tutorial's answer for a new function: the names the child chose, else the one name n.
    Q_INVOKABLE QVariantList tutorialParameters() const;

signals:
    void changed();
    // A fifth name was refused.
    void maximumReached();

private:
    bool isVariable(const QString &letter) const;

    const PopupSources *m_sources;
    QStringList m_names;
    bool m_isEditing = false;
    int m_editingIndex = -1;
    bool m_switchState = false;
};

} // namespace plunio
