/*
 * Turns random cells into concrete ones and lists what such a cell may become. Both functions read
 * candidates through FieldRecord::dataFields(). deal() walks the board once in index order and
 * writes each chosen candidate straight into it, drawing from the given RandomSource, so a source
 * with a fixed seed repeats the same deal on the same board.
 */
#include "board/randomfields.h"

#include "board/boardlookups.h"
#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/randomsource.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace plunio {

Q_DECLARE_LOGGING_CATEGORY(lcBoard)

namespace K = FieldKeys;
namespace T = FieldTypes;

QVariantList RandomFields::preview(const QString &candidates)
{
    bool ok = true;
    // The text is wrapped in a record of its own so that the parser deal() relies on reads it here
    // too.
    const QList<FieldRecord> list = FieldRecord({{K::data_fields, candidates}}).dataFields(&ok);
    QVariantList out;
    if (!ok)
        return out;
    for (const FieldRecord &c : list) {
        QString name;
        if (c.type() == T::EMPTY)
            name = u"IF-EMPTY"_s;
        else if (c.type() == T::GATHER)
            name = c.item();
        else if (c.type() == T::OBSTACLE)
            name = BoardLookups::mapObstacleByDataKey(c.dataKey());
        out.append(QVariantMap{{u"name"_s, name}, {u"candidate"_s, c.values()}});
    }
    return out;
}

bool RandomFields::deal(BoardModel &board, RandomSource &random)
{
    // Members of a shuffle group that had no candidate left stay RANDOM; they must not make
    // the group be dealt again.
    QSet<int> dealt;
    for (int i = 0; i < board.count(); ++i) {
        const FieldRecord r = board.at(i);
        const bool isRandom = r.type() == T::RANDOM
            || (r.type() == T::DARKNESS && r.prevType() == T::RANDOM);
        if (!isRandom || dealt.contains(i))
            continue;
        bool ok = true;
        const QList<FieldRecord> candidates = r.dataFields(&ok);
        if (!ok) {
            qCWarning(lcBoard) << "random field" << i << "has malformed candidates";
            return false;
        }
        // On a dark cell the candidate's type moves into prevType and the cell's type stays
        // DARKNESS. The cell then no longer counts as random, since its prevType is the
        // candidate's.
        const auto place = [&board](int at, FieldRecord candidate) {
            if (board.at(at).type() == T::DARKNESS) {
                candidate.set(K::prevType, candidate.type());
                candidate.set(K::type, T::DARKNESS);
            }
            board.replaceRecord(at, candidate);
        };
        // The first member met in board order supplies both the group and the candidates for all
        // its cells. Later members are skipped through `dealt`, so their own lists are not read.
        if (r.dataMode() == u"SHUFFLE"_s) {
            QList<int> group = r.dataRelatedFields(&ok);
            if (!ok) {
                qCWarning(lcBoard) << "random field" << i << "has a malformed group";
                return false;
            }
            // A Fisher-Yates shuffle from the end: for cells {4, 7, 9} the last place swaps with
            // one of 0 to 2, then the middle one with 0 or 1. The bound is k + 1 so that a cell
            // can also stay where it is.
            for (qsizetype k = group.size() - 1; k >= 1; --k)
                group.swapItemsAt(k, random.bounded(int(k + 1)));
            for (qsizetype k = 0; k < group.size(); ++k) {
                if (!board.contains(group.at(k)))
                    continue;
                dealt.insert(group.at(k));
                if (k < candidates.size())
                    place(group.at(k), candidates.at(k));
            }
            // Marks this cell as done even when its own group does not list it.
            dealt.insert(i);
        } else if (!candidates.isEmpty()) {
            // A cell with an empty candidate list is left as it is, and the deal goes on.
            place(i, candidates.at(random.bounded(int(candidates.size()))));
        }
    }
    return true;
}

} // namespace plunio
