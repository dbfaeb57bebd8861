#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

class PopupSources;

// The values of one function call, one per parameter in the function's order (a call's values
// are matched to the parameters by position). A value is a number of one or two digits or the
// name of a variable of the program; Submit waits until every value is one.
class CallValues : public QObject
{
    Q_OBJECT
    // Records {name, value}, one per parameter.
    Q_PROPERTY(QVariantList parameters READ parameters NOTIFY changed)
    // Row of the parameter being edited, -1 before any.
    Q_PROPERTY(int selectedParameterIndex READ selectedParameterIndex NOTIFY changed)
    // Its name; empty while none is picked (also after the bin).
    Q_PROPERTY(QString selectedParameterName READ selectedParameterName NOTIFY changed)
    // Value of the parameter being edited.
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY changed)
    // True until the first digit key since the shown parameter was picked (at every opening the
    // first one is): that digit replaces the value, the next ones extend it.
    Q_PROPERTY(bool firstEdit READ firstEdit NOTIFY changed)
    Q_PROPERTY(int maximumDigitsCount READ maximumDigitsCount CONSTANT)
    // 0: digits, 1: variables.
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    explicit CallValues(const PopupSources *sources = nullptr, QObject *parent = nullptr);

    QVariantList parameters() const;
    int selectedParameterIndex() const { return m_selected; }
    QString selectedParameterName() const { return m_selectedName; }
    QString headerValue() const { return m_value; }
    bool firstEdit() const { return m_firstEdit; }
    int maximumDigitsCount() const { return 2; }
    int page() const { return m_page; }
    bool canSubmit() const;

    // Whether value is a number of one or two digits or an existing variable.
    Q_INVOKABLE bool isValidValue(const QString &value) const;
    // Opening for a call: the function's names separated by blanks and the block's stored
    // values ("character" followed by {name, value} records, or empty). Picks the first.
    Q_INVOKABLE void init(const QString &names, const QVariantList &paramValues);
    // Edits parameter `index` from now on (the value being left is already stored).
    Q_INVOKABLE void selectParameter(int index);
    Q_INVOKABLE void pressDigit(const QString &digit);
    // A variable replaces the value: a value is one name, never names run together.
    Q_INVOKABLE void chooseVariable(const QString &name);
    Q_INVOKABLE void showPage(int page);
    // Every value emptied, no parameter named, the digits page; the picked row stays.
    Q_INVOKABLE void reset();
    // "character" followed by one {name, value} per parameter, in order.
    Q_INVOKABLE QVariantList saveParamsToBlock() const;

signals:
    void changed();

private:
    void store();

    struct Parameter {
        QString name;
        QString value;
    };
    const PopupSources *m_sources;
    QList<Parameter> m_parameters;
    int m_selected = -1;
    QString m_selectedName;
    QString m_value;
    bool m_firstEdit = true;
    int m_page = 0;
};

} // namespace plunio
