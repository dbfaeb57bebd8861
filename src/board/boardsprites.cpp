#include "board/boardsprites.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/recordlistmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace T = FieldTypes;

BoardSprites::BoardSprites(BoardModel *board, Scheduler *scheduler, QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler),
      m_sprites(new RecordListModel({u"spriteId"_s, u"positionIndex"_s, u"type"_s, u"note"_s, u"moving"_s}, this))
{
    connect(board, &BoardModel::boardChanged, this, &BoardSprites::rebuild);
    connect(board, &BoardModel::fieldChanged, this, &BoardSprites::cellChanged);
    rebuild();
}

QObject *BoardSprites::spritesObject() const
{
    return m_sprites;
}

void BoardSprites::setBlocked(bool blocked)
{
    if (blocked == m_blocked)
        return;
    m_blocked = blocked;
    rebuild();
    emit blockedChanged();
}

void BoardSprites::clear()
{
    m_sprites->clear();
}

void BoardSprites::rebuild()
{
    clear();
    for (int i = 0; i < m_board->count(); ++i)
        cellChanged(i);
}

int BoardSprites::spriteAt(int index, bool includeMoving) const
{
    const auto &rows = m_sprites->records();
    for (int k = 0; k < rows.size(); ++k) {
        if (rows.at(k).value(u"positionIndex"_s).toInt() == index
            && (includeMoving || !rows.at(k).value(u"moving"_s).toBool()))
            return k;
    }
    return -1;
}

void BoardSprites::addSprite(int index, const QString &type, const QString &note)
{
    if (m_blocked || spriteAt(index, false) >= 0)
        return;
    m_sprites->append({{u"spriteId"_s, m_nextId++}, {u"positionIndex"_s, index}, {u"type"_s, type},
                       {u"note"_s, note}, {u"moving"_s, false}});
}

void BoardSprites::cellChanged(int index)
{
    const FieldRecord r = m_board->at(index);
    const QString type = r.type();
    if (type == T::START)
        return;
    if (type == T::PUSH) {
        addSprite(index, u"push"_s, QString());
        return;
    }
    if (type == T::NPC_1 || type == T::NPC_2) {
        addSprite(index, u"npc"_s, r.foreground());
        return;
    }
    QList<QVariantMap> rows = m_sprites->records();
    const qsizetype before = rows.size();
    rows.removeIf([index](const QVariantMap &s) {
        return s.value(u"positionIndex"_s).toInt() == index && !s.value(u"moving"_s).toBool();
    });
    if (rows.size() != before)
        m_sprites->setRecords(rows);
}

QVariantMap BoardSprites::leftCell()
{
    return {{FieldKeys::type, T::EMPTY}, {FieldKeys::item, QString()}, {FieldKeys::foreground, QString()}};
}

QVariantMap BoardSprites::landedCell(bool box, const QString &picture)
{
    if (box)
        return {{FieldKeys::type, T::PUSH}, {FieldKeys::item, u"PUSHABLE_ITEM"_s}, {FieldKeys::foreground, QString()}};
    return {{FieldKeys::type, T::NPC}, {FieldKeys::item, QString()}, {FieldKeys::foreground, picture}};
}

Promise BoardSprites::moveItem(int from, int to)
{
    const int k = spriteAt(from, false);
    if (!m_board->contains(from) || !m_board->contains(to) || k < 0)
        return Promise::resolved(*m_scheduler, false);
    const QVariantMap sprite = m_sprites->get(k);
    const int id = sprite.value(u"spriteId"_s).toInt();
    const bool box = sprite.value(u"type"_s).toString() == u"push"_s;
    const QString note = sprite.value(u"note"_s).toString();
    m_sprites->update(k, {{u"positionIndex"_s, to}, {u"moving"_s, true}});
    m_board->merge(from, leftCell());

    Promise done(*m_scheduler);
    m_scheduler->after(AnimationDuration, [this, id, to, box, note, done] {
        QList<QVariantMap> rows = m_sprites->records();
        rows.removeIf([id](const QVariantMap &s) { return s.value(u"spriteId"_s).toInt() == id; });
        m_sprites->setRecords(rows);
        m_board->merge(to, landedCell(box, note));
        done.resolve(true);
    });
    return done;
}

} // namespace plunio
