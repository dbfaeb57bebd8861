#pragma once

#include "engine/dottedkey.h"

#include <QtCore/QVariantMap>

namespace plunio {

// The translation lookup the level list and the help pages read their texts through: a dotted
// key ("app.views.viewLevelHelp.data") walked through the loaded table. Answers the value (a
// text, list or object), or an invalid QVariant when the key leads nowhere.
class TextLookup
{
public:
    virtual ~TextLookup() = default;
    virtual QVariant lookup(const QString &dottedKey) const = 0;
};

// A lookup over one nested table held in memory (tests, and a table parsed from JSON).
class VariantTextLookup : public TextLookup
{
public:
    explicit VariantTextLookup(QVariantMap table = {}) : m_table(std::move(table)) {}
    void setTable(QVariantMap table) { m_table = std::move(table); }

    QVariant lookup(const QString &dottedKey) const override { return walkDottedKey(m_table, dottedKey); }

private:
    QVariantMap m_table;
};

} // namespace plunio
