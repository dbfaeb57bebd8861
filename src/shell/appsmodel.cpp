/*
 * Holds a table of rows and offers it both as a list model for views and as direct lookups by row
 * or type for scripts. The rows are set in the constructor and stay unchanged afterwards, so the
 * model has no insert, remove or reset steps to announce. Lookups by type share rowOfType(), which
 * searches from the front and does not rely on a row's position matching its type.
 */
#include "shell/appsmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

// Static because the default constructor calls it to build the argument for the other constructor,
// before the members exist.
QList<AppsModel::Row> AppsModel::standardRows()
{
    // Fixed ids: they key the level-name tables of the translations and the handshake list.
    return {
    {u"5022bbfecba3c63092b8f281462f511d"_s, 1, true},
    {u"1714d8d1b88a83c73ec307135984650c"_s, 2, true},
    {u"e4ed749e9c2c3b1c540e449af20607de"_s, 3, true},
    {u"e325ecea5d9de78cfd4e86ee359222ef"_s, 4, false},
    {u"0ff6a2c0565a9248c7447fee5e87ba49"_s, 5, false},
    {u"f737c7119df8984a7034e55a62bce358"_s, 6, true},
    {u"31ea0e41465e0a4f93d2f46a90efd4fa"_s, 7, true},
    {u"4416a12ceb6c1db91fb8442fdf8e9cf0"_s, 8, true},
    {u"aba075cf354d38f5a11e70aac69b5ccc"_s, 9, true},
    {u"f5f60caca30cc3f3602a3fcbfc06dbe1"_s, 10, true},
    {u"94dec37f22d58b999aae5e9b83102274"_s, 11, false},
    {u"a0e8cdb77cfb992648cec4393f34ab59"_s, 12, false},
    {u"90fc61cb4e93a4639bd3ff94e02c7612"_s, 13, false},
    {u"35a3ea70656396080fa78fd52ca2b252"_s, 14, false},
    {u"2f3e577608b20fa2396b28a8cd6edfa4"_s, 15, false},
    {u"e0df9644b234747834a98207bcb2bb3c"_s, 16, true},
    {u"2aace6e5f37a6c1fb3157b81d7b71a95"_s, 17, true},
    {u"5467422c1a8568b3955d18eca0334486"_s, 18, false},
    {u"27a37894ecdb676ccf0797979f85c4d2"_s, 19, false},
    {u"7d7a8ea774ce8f5554f683b886be15be"_s, 20, false},
    {u"549b2cba40b2b06ff8745d2daa029b8d"_s, 21, false},
    {u"3378fa323a422bb575f4883f3a0c0653"_s, 22, false},
    {u"9e9e74097138a956cce4546fa207fd28"_s, 23, false},
    {u"70aaa0539c85650f0b38a41b663d2aa5"_s, 24, false},
    {u"39239b57ba294cb78dc3c6d440eccfa5"_s, 25, false},
    {u"0739a3ca2b79bf5d3dffb51d80d72492"_s, 26, false},
    {u"5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s, 27, true},
    {u"e87514c7f787e50344a937e0d7f3a9b7"_s, 28, false},
    {u"4d8e484d6adff1f4bdf05662b52ea0c0"_s, 29, false},
    {u"a95a0fdbfcbfac592760babe939f7e1b"_s, 30, false},
    {u"0501f9548ec2ce38201433c7223b218f"_s, 31, false},
    {u"907a127d74f403cadc26575ef681bebc"_s, 32, false},
    {u"7dbe3c620dd245cd0b2e0e1909b78d51"_s, 33, false},
    {u"979d5d39bab339e146ce87101bab5b85"_s, 34, false},
    {u"184f5ae038a6ab67a16adff5d4964f7d"_s, 35, false},
    {u"62aac2760860aceaf59905614e56a397"_s, 36, false},
    {u"06d3d5f5c9fb32d4df4dd98ac143320d"_s, 37, false},
    {u"87f2d2f266ca7829f9868de43ff8a70c"_s, 38, false},
    {u"f064a6c953b6614fcf9a494045c924e8"_s, 39, false},
    };
}

AppsModel::AppsModel(QObject *parent)
    : AppsModel(standardRows(), parent)
{
}

AppsModel::AppsModel(QList<Row> rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(std::move(rows))
{
}

int AppsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent asks for the children of a row; the list is flat, so a row has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AppsModel::data(const QModelIndex &index, int role) const
{
    // A valid index has no negative row, so the upper bound is the one left to test.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case SerialIdRole:
        return row.serialId;
    case TypeRole:
        return row.type;
    case HasTutorialRole:
        return row.hasTutorial;
    default:
        return {};
    }
}

QHash<int, QByteArray> AppsModel::roleNames() const
{
    // The names match the keys of get(), so a row reads the same in a delegate and in a script.
    return {{SerialIdRole, "serialId"}, {TypeRole, "type"}, {HasTutorialRole, "hasTutorial"}};
}

QVariantMap AppsModel::get(int row) const
{
    // A plain int can be negative, unlike the row of a valid index, so both ends are tested: with
    // 39 rows, 0 to 38 pass, while -1 and 39 give an empty map.
    if (row < 0 || row >= m_rows.size())
        return {};
    const Row &r = m_rows.at(row);
    return {{u"serialId"_s, r.serialId}, {u"type"_s, r.type}, {u"hasTutorial"_s, r.hasTutorial}};
}

const AppsModel::Row *AppsModel::rowOfType(int type) const
{
    for (const Row &row : m_rows) {
        // The pointer leads into m_rows, which stays the owner; callers must not delete it.
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

QVariant AppsModel::serialIdOfType(int type) const
{
    const Row *row = rowOfType(type);
    return row ? QVariant(row->serialId) : QVariant();
}

QVariant AppsModel::hasTutorialOfType(int type) const
{
    const Row *row = rowOfType(type);
    // A plain bool could not tell a row without a tutorial from an absent one: in the standard
    // table type 4 gives false, type 40 an invalid QVariant.
    return row ? QVariant(row->hasTutorial) : QVariant();
}

QStringList AppsModel::accessIds() const
{
    QStringList ids;
    for (const Row &row : m_rows) {
        // Chosen by type, so the ids come out in row order whatever the table. The standard table
        // gives 13: type 26 and the twelve types 28 to 39, with editionType 27 left out.
        if (row.type == 26 || (row.type >= 28 && row.type <= 39))
            ids << row.serialId;
    }
    return ids;
}

} // namespace plunio
