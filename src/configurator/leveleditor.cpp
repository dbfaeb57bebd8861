/*
 * Turns a click on a cell into a board write. cellClicked() takes the active palette's current
 * entry, and updateBoard() sends fields to setBoard(), which replaces the cell, and the rest to
 * modifyBoard(), which merges into it. Where a dialog is needed, the write sits in a then()
 * handler on the promise from requestDialog(). All dialogs share the single m_pending, which
 * dialogAccepted() or dialogRejected() settles.
 */
#include "configurator/leveleditor.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/randomsource.h"
#include "configurator/configuratorscript.h"
#include "configurator/elementplacement.h"
#include "configurator/palettemodel.h"
#include "configurator/palettetables.h"
#include "configurator/pathplacement.h"
#include "configurator/watertiling.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace T = FieldTypes;

// A null random is replaced here, so setBoard() can dereference m_random without a check.
LevelEditor::LevelEditor(BoardModel &board, Scheduler &scheduler, HeroPicture heroPicture,
                         std::unique_ptr<RandomSource> random, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_scheduler(scheduler)
    , m_heroPicture(std::move(heroPicture))
    , m_random(random ? std::move(random) : std::make_unique<RandomSource>())
    , m_fields(PaletteModel::fieldsPalette(this))
    , m_modificators(PaletteModel::modificatorsPalette(this))
    , m_items(PaletteModel::itemsPalette(this))
{
}

LevelEditor::~LevelEditor() = default;

void LevelEditor::setRecordGhostMode(bool on)
{
    if (on == m_recordGhost)
        return;
    m_recordGhost = on;
    emit recordGhostModeChanged();
}

PaletteModel &LevelEditor::palette(const QString &kind) const
{
    if (kind == PaletteTables::Fields)
        return *m_fields;
    if (kind == PaletteTables::Modificators)
        return *m_modificators;
    return *m_items;
}

QString LevelEditor::activeKind() const
{
    if (m_isModificator)
        return PaletteTables::Modificators;
    if (m_isItems)
        return PaletteTables::Items;
    return PaletteTables::Fields;
}

void LevelEditor::setActive(bool modificator, bool items)
{
    // Both flags are compared and set together, so going from modifiers (true, false) to items
    // (false, true) emits one change and listeners see no state in between.
    if (modificator == m_isModificator && items == m_isItems)
        return;
    m_isModificator = modificator;
    m_isItems = items;
    emit activePaletteChanged();
}

void LevelEditor::selectEntry(const QString &kind, int index)
{
    palette(kind).setCurrentIndex(index);
    setActive(kind == PaletteTables::Modificators, kind == PaletteTables::Items);
}

void LevelEditor::cellClicked(int destinationIndex)
{
    if (m_recordGhost) {
        emit ghostCellClicked(destinationIndex);
        return;
    }
    const QString kind = activeKind();
    const int current = palette(kind).currentIndex();
    if (current < 0)
        return;
    updateBoard(kind, current, destinationIndex);
}

void LevelEditor::updateBoard(const QString &type, int templateIndex, int destinationIndex)
{
    if (type == PaletteTables::Fields) {
        const QVariantMap entry = m_fields->get(templateIndex);
        // Water ignores the clicked cell: the cells to tile come from the dialog's answer. Without
        // a WATER dialog the entry is placed like an ordinary field. The handler holds its own
        // copy of the entry, as this call has returned by the time the user answers.
        if (ConfiguratorScript::isWaterEntry(entry) && hasDialog(u"WATER"_s)) {
            requestDialog(u"WATER"_s, entry).then([this, entry](const QVariant &selected) {
                WaterTiling::configurateWater(m_board, selected.toList(), entry);
                return QVariant();
            });
            return;
        }
        setBoard(templateIndex, destinationIndex);
        return;
    }
    modifyBoard(templateIndex, destinationIndex, type);
}

void LevelEditor::setBoard(int fieldIndex, int boardIndex)
{
    if (!m_fields->contains(fieldIndex))
        return;
    const QVariantMap record = ConfiguratorScript::fieldRecord(m_fields->get(fieldIndex), *m_random);
    if (record.value(u"type"_s).toString() == T::RANDOM && hasDialog(T::RANDOM)) {
        requestDialog(T::RANDOM, record).then([this, boardIndex, record](const QVariant &value) {
            QVariantMap completed = record;
            // Keys from the dialog overwrite those of the prepared record; keys it does not
            // mention stay.
            completed.insert(value.toMap());
            // In SHUFFLE mode the clicked cell is written only if it is among the related fields.
            // A drop on cell 12 with related fields 3 and 7 writes 3 and 7 and leaves 12 alone;
            // each gets the same completed record.
            if (completed.value(u"data_mode"_s).toString() == u"SHUFFLE"_s) {
                for (const int related : FieldRecord(completed).dataRelatedFields())
                    m_board.replace(related, completed);
            } else {
                m_board.replace(boardIndex, completed);
            }
            return QVariant();
        });
        return;
    }
    m_board.replace(boardIndex, record);
}

void LevelEditor::modifyBoard(int fieldIndex, int boardIndex, const QString &kind)
{
    const PaletteModel &model = palette(kind);
    if (!model.contains(fieldIndex))
        return;
    const QVariantMap record = ConfiguratorScript::convertModificatorTemplate(model.get(fieldIndex));
    const QString dialog = ConfiguratorScript::dialogFor(record);
    // An entry that needs no dialog, or whose dialog is not available, is written at once by
    // applyDefault().
    if (!dialog.isEmpty() && hasDialog(dialog)) {
        configure(dialog, boardIndex, record);
        return;
    }
    applyDefault(record, boardIndex);
}

void LevelEditor::configure(const QString &dialog, int boardIndex, const QVariantMap &field)
{
    requestDialog(dialog, field).then([this, dialog, boardIndex, field](const QVariant &answer) {
        ElementPlacement::apply(m_board, dialog, boardIndex, field, answer.toMap());
        return QVariant();
    });
}

QVariantList LevelEditor::opponentKinds() const
{
    return PathPlacement::opponentKinds();
}

void LevelEditor::applyDefault(const QVariantMap &record, int boardIndex)
{
    // The placement is worked out from what the cell holds now, so the cell must be read before
    // the merge changes it.
    m_board.merge(boardIndex, ConfiguratorScript::defaultPlacement(record, m_board.at(boardIndex)));
}

QUrl LevelEditor::heroPicture(const QString &character) const
{
    // Calling an empty std::function throws, so the callback is tested first.
    return m_heroPicture && !character.isEmpty() ? m_heroPicture(character) : QUrl();
}

Promise LevelEditor::requestDialog(const QString &dialog, const QVariantMap &field)
{
    m_pending = std::make_unique<Promise>(m_scheduler);
    // Copied before the signals go out: a listener that answers at once resets m_pending, and
    // reading it afterwards would dereference null.
    const Promise result = *m_pending;
    // Asking for the same dialog twice leaves the property unchanged, but dialogRequested is still
    // emitted so that the dialog receives the new field.
    if (m_pendingDialog != dialog) {
        m_pendingDialog = dialog;
        emit pendingDialogChanged();
    }
    emit dialogRequested(dialog, field);
    return result;
}

void LevelEditor::dialogAccepted(const QVariant &result)
{
    if (!m_pending)
        return;
    // The copy keeps the promise usable after settleDialog() drops the member. Settling comes
    // before resolving, so a handler that opens another dialog does not have its new m_pending
    // wiped.
    const Promise promise = *m_pending;
    settleDialog();
    promise.resolve(result);
}

void LevelEditor::dialogRejected()
{
    if (!m_pending)
        return;
    // Same order as in dialogAccepted(): clear the pending state first, then let the handlers run.
    const Promise promise = *m_pending;
    settleDialog();
    promise.reject(u"cancelled"_s);
}

void LevelEditor::settleDialog()
{
    // With the promise gone before the signal, a second answer sent from a listener finds nothing
    // pending and is ignored.
    m_pending.reset();
    if (!m_pendingDialog.isEmpty()) {
        m_pendingDialog.clear();
        emit pendingDialogChanged();
    }
}

} // namespace plunio
