/*
 * Lays out moving fields, moving obstacles and walking enemies by merging a record into each cell
 * of their path. Both placing functions read a dialog's answer map, in which a missing value
 * counts as 0, false or an empty list. Path cells are board indexes; moveField() stores them as
 * comma-separated text, opponent() as JSON text.
 */
#include "configurator/pathplacement.h"

#include "board/boardmodel.h"
#include "board/fieldkeys.h"
#include "board/fieldtypes.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio::PathPlacement {

namespace K = FieldKeys;
namespace T = FieldTypes;

QVariantList opponentKinds()
{
    return {QVariantMap{{u"opponent"_s, u"ball"_s}, {u"image"_s, u"opponent-ball.png"_s}}};
}

void moveField(BoardModel &board, int boardIndex, QVariantMap field, const QVariantMap &answer, bool obstacle)
{
    const bool returning = answer.value(u"returning"_s).toBool();
    // The dropped cell leads the path. Dropped on 12 with positions 13 and 14, cells 13 and 14
    // become slots holding 12, and cell 12 gets the text "12,13,14".
    QStringList path{QString::number(boardIndex)};
    for (const QVariant &position : answer.value(u"positions"_s).toList()) {
        const int cell = position.toInt();
        path.append(QString::number(cell));
        board.merge(cell, {{K::type, obstacle ? T::MOVE_OBSTACLE_SLOT : T::MOVE_FIELD_SLOT},
                           {K::data_current_position, boardIndex},
                           {K::data_returning, returning}});
    }
    // The old picture has to be read before the merge at the end writes the new field into this
    // cell.
    if (obstacle)
        field.insert(K::foreground, board.at(boardIndex).foreground());
    // A path of the dropped cell alone is "5": a trailing comma would make the level unreadable.
    field.insert(K::data_positions, path.join(u','));
    field.insert(K::data_frequency, answer.value(u"frequency"_s).toInt());
    field.insert(K::data_returning, returning);
    field.insert(K::data_current_position, boardIndex);
    board.merge(boardIndex, field);
}

void opponent(BoardModel &board, const QVariantMap &answer)
{
    const QString kind = answer.value(u"opponent"_s).toString();
    // Stays empty for a kind that is not listed; the enemy is written all the same.
    QString image;
    for (const QVariant &row : opponentKinds()) {
        if (row.toMap().value(u"opponent"_s).toString() == kind)
            image = row.toMap().value(u"image"_s).toString();
    }
    QJsonArray sections;
    // The same cells as one flat list: sections 5,6 and 6,7 give the JSON text [[5,6],[6,7]] and
    // the path 5, 6, 6, 7.
    QList<int> path;
    for (const QVariant &section : answer.value(u"sections"_s).toList()) {
        QJsonArray cells;
        for (const QVariant &cell : section.toList()) {
            cells.append(cell.toInt());
            path.append(cell.toInt());
        }
        sections.append(cells);
    }
    // Each cell of the path gets this same record and differs only in its type.
    // data_current_position is 0 here, whereas moveField() puts the dropped cell's board index
    // under that key.
    const QVariantMap common{{K::data_image, image},
                             {K::item, u"OPPONENT_"_s + kind},
                             {K::data_sections, QString::fromUtf8(QJsonDocument(sections).toJson(QJsonDocument::Compact))},
                             {K::data_current_position, 0},
                             {K::data_current_section, 0},
                             {K::data_returning, answer.value(u"returning"_s).toBool()}};
    // Without cells the loop does not run, so path.first() is not called on an empty list and the
    // board stays as it was. A cell met twice is merged twice with the same record.
    for (const int cell : path) {
        QVariantMap record = common;
        // A path that comes back to its first cell must not turn the enemy itself into a slot.
        record.insert(K::type, cell == path.first() ? T::OPPONENT : T::OPPONENT_SLOT);
        board.merge(cell, record);
    }
}

} // namespace plunio::PathPlacement
