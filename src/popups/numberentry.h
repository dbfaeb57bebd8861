#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// The count popup's entry: one or two digits typed on the keypad, or a variable name chosen on
// the Variables page. A count shown on opening is replaced by the first digit typed.
class NumberEntry : public QObject
{
    Q_OBJECT
    // The count being entered, or a variable name; empty means no answer yet.
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY changed)
    // The next digit replaces the value instead of extending it.
    Q_PROPERTY(bool firstEdit READ firstEdit NOTIFY changed)
    // Longest count (2).
    Q_PROPERTY(int maximumDigitsCount READ maximumDigitsCount CONSTANT)
    // 0: the digit keypad, 1: the variables.
    Q_PROPERTY(int page READ page NOTIFY changed)
    // Submit is offered while a value is given.
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    using QObject::QObject;

    QString headerValue() const { return m_value; }
    bool firstEdit() const { return m_firstEdit; }
    int maximumDigitsCount() const { return 2; }
    int page() const { return m_page; }
    bool canSubmit() const { return !m_value.isEmpty(); }

    // A digit key "0" ... "9"; anything else is ignored.
    Q_INVOKABLE void pressDigit(const QString &digit);
    // A variable of the Variables page replaces the value.
    Q_INVOKABLE void chooseVariable(const QString &name);
    // The Value tab shows "1" again, the Variables tab starts without a value.
    Q_INVOKABLE void showNumbers();
    Q_INVOKABLE void showVariables();
    // Opening for a block: an edited block shows its current count or variable.
    Q_INVOKABLE void init(const QString &blockText, bool editing);
    // After every answer: "1", the next digit replaces it, the Value page.
    Q_INVOKABLE void reset();

    // Whether text is a run of digits.
    static bool isNumber(const QString &text);
    // The count rule: while firstEdit the digit replaces the value (and firstEdit ends), later
    // digits extend a number of fewer than two digits, and a third digit or a digit after a
    // name starts a new number.
    static QString typeDigit(const QString &value, const QString &digit, bool &firstEdit);

signals:
    void changed();

private:
    QString m_value;
    bool m_firstEdit = true;
    int m_page = 0;
};

} // namespace plunio
