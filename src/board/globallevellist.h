#pragma once

#include "board/recordlistmodel.h"

namespace plunio {

class TextLookup;

// Every level of the edition, in level-number order: rows {levelURL, mCategory, mName}. The
// names come from the translation tables "app.data.levels.<id>" of the given edition ids,
// joined in order; level i gets name entry i.
class GlobalLevelList : public RecordListModel
{
    Q_OBJECT
public:
    // `texts` is not owned; `nameTableIds` are the edition ids whose name tables are joined.
    GlobalLevelList(const TextLookup *texts, QStringList nameTableIds, QObject *parent = nullptr);

    // The edition ids whose name tables the next listing takes its names from.
    void setNameTableIds(const QStringList &ids) { m_nameTableIds = ids; }
    QStringList nameTableIds() const { return m_nameTableIds; }

    // Rebuilds the rows from a listing of level files, in any order.
    Q_INVOKABLE void initFromURLs(const QStringList &fileURLs);
    // The level number a URL names: the digits after the first "basic-" up to the next ".";
    // -1 when there are none.
    static int levelNumber(const QString &url);
    // The difference of the two level numbers (sort key).
    Q_INVOKABLE static int compare(const QString &a, const QString &b);

private:
    QVariantList names() const;

    const TextLookup *m_texts;
    QStringList m_nameTableIds;
};

} // namespace plunio
