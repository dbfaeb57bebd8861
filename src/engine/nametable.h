#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>
#include <utility>

namespace plunio {

// The one spelling of each value of an enum, as files, records and peers write it: format()
// gives a value's name ("" for a value the table lacks), parse() the value a name spells (the
// table's fallback for any other text, compared case-sensitively).
template <typename Enum>
class NameTable
{
public:
    using Row = std::pair<Enum, const char16_t *>;

    NameTable(std::initializer_list<Row> rows, Enum fallback)
        : m_fallback(fallback)
    {
        for (const auto &[value, name] : rows) {
            const QString text = QString::fromUtf16(name);
            m_rows.append({value, text});
            m_values.insert(text, value);
        }
    }

    QString format(Enum value) const
    {
        for (const auto &[v, name] : m_rows) {
            if (v == value)
                return name;
        }
        return {};
    }

    Enum parse(QStringView name) const { return m_values.value(name.toString(), m_fallback); }

private:
    QList<std::pair<Enum, QString>> m_rows;
    QHash<QString, Enum> m_values;
    Enum m_fallback;
};

} // namespace plunio
