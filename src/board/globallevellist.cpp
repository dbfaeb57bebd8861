/*
 * Builds the level rows by sorting the file URLs by number and pairing them with the joined name
 * tables by position. The pairing ignores the number itself: with files 1 and 3 and names A and B,
 * level 3 gets B. A gap in the files therefore shifts the names of all later levels.
 */
#include "board/globallevellist.h"

#include "board/textlookup.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

GlobalLevelList::GlobalLevelList(const TextLookup *texts, QStringList nameTableIds, QObject *parent)
    : RecordListModel({u"levelURL"_s, u"mCategory"_s, u"mName"_s}, parent), m_texts(texts),
      m_nameTableIds(std::move(nameTableIds))
{
}

int GlobalLevelList::levelNumber(const QString &url)
{
    const qsizetype start = url.indexOf(u"basic-"_s);
    if (start < 0)
        return -1;
    // Skips the six characters of "basic-". For "basic-12.json" the digits are then cut out up to
    // the dot, giving 12.
    const qsizetype from = start + 6;
    const qsizetype dot = url.indexOf(u'.', from);
    bool ok = false;
    // Without a dot, the length -1 takes the rest of the URL. Text that is not a whole number, as
    // in "basic-3a.json", fails to convert and gives -1.
    const int n = url.mid(from, dot < 0 ? -1 : dot - from).toInt(&ok);
    return ok ? n : -1;
}

int GlobalLevelList::compare(const QString &a, const QString &b)
{
    return levelNumber(a) - levelNumber(b);
}

QVariantList GlobalLevelList::names() const
{
    QVariantList out;
    for (const QString &id : m_nameTableIds) {
        const QString key = u"app.data.levels."_s + id;
        const QVariant table = m_texts ? m_texts->lookup(key) : QVariant();
        if (table.typeId() == QMetaType::QVariantList)
            out += table.toList();
        else
            out.append(key); // a missing table still takes one place, as the lookup answers the key
    }
    return out;
}

void GlobalLevelList::initFromURLs(const QStringList &fileURLs)
{
    QStringList sorted = fileURLs;
    // URLs without a number count as -1 and come first; the stable sort keeps equal numbers in the
    // order they were given.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return compare(a, b) < 0; });
    const QVariantList levelNames = names();
    QList<QVariantMap> rows;
    // Stops at the shorter list, so a level without a name entry gets no row.
    for (qsizetype i = 0; i < sorted.size() && i < levelNames.size(); ++i) {
        const QVariant name = levelNames.at(i);
        const QVariantMap entry = name.toMap();
        // An entry may be a map or a plain string; a plain string becomes the name and leaves the
        // category empty.
        rows.append({{u"levelURL"_s, sorted.at(i)},
                     {u"mCategory"_s, entry.value(u"mCategory"_s).toString()},
                     {u"mName"_s, name.typeId() == QMetaType::QString ? name.toString()
                                                                      : entry.value(u"mName"_s).toString()}});
    }
    setRecords(rows);
}

} // namespace plunio
