#pragma once

#include "configurator/palettemodel.h"
#include "board/randomsource.h"
#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>

#include <functional>
#include <memory>

namespace plunio {

class BoardModel;
class PaletteModel;
class RandomSource;
class Scheduler;

// The level editor's placement: the three palettes with the choice of the active one, and every
// placement of a palette entry onto a cell, written straight into the live board model (the
// board view, the heroes and the serializer see it at once). Placements that need settings first
// ask the configuration dialogs (dialogRequested) and write only when the dialog is confirmed.
class LevelEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(plunio::PaletteModel *fieldsModel READ fieldsModel CONSTANT)
    Q_PROPERTY(plunio::PaletteModel *modificatorModel READ modificatorModel CONSTANT)
    Q_PROPERTY(plunio::PaletteModel *itemsModel READ itemsModel CONSTANT)
    // The modifiers palette is the active one.
    Q_PROPERTY(bool isModificator READ isModificator NOTIFY activePaletteChanged)
    // The items palette is the active one (the fields palette is active while neither flag is set).
    Q_PROPERTY(bool isItems READ isItems NOTIFY activePaletteChanged)
    // While a ghost path is being recorded, clicks on cells place nothing.
    Q_PROPERTY(bool recordGhostMode READ recordGhostMode WRITE setRecordGhostMode NOTIFY recordGhostModeChanged)
    // The kinds of walking enemy the enemy dialog offers: rows {opponent, image}.
    Q_PROPERTY(QVariantList opponentKinds READ opponentKinds CONSTANT)
    // The configuration dialog waiting for its answer ("" when none is open).
    Q_PROPERTY(QString pendingDialog READ pendingDialog NOTIFY pendingDialogChanged)

public:
    // The picture URL of a hero's front view by its id (empty for an unknown hero).
    using HeroPicture = std::function<QUrl(const QString &)>;

    // Neither the board nor the scheduler is owned; random (may be null: the system's generator)
    // is owned.
    LevelEditor(BoardModel &board, Scheduler &scheduler, HeroPicture heroPicture = {},
                std::unique_ptr<RandomSource> random = nullptr, QObject *parent = nullptr);
    ~LevelEditor() override;

    PaletteModel *fieldsModel() const { return m_fields; }
    PaletteModel *modificatorModel() const { return m_modificators; }
    PaletteModel *itemsModel() const { return m_items; }
    bool isModificator() const { return m_isModificator; }
    bool isItems() const { return m_isItems; }
    bool recordGhostMode() const { return m_recordGhost; }
    void setRecordGhostMode(bool on);
    QString pendingDialog() const { return m_pendingDialog; }
    QVariantList opponentKinds() const;
    // The palette of that kind ("FIELDS", "MODIFICATORS", anything else: items).
    PaletteModel &palette(const QString &kind) const;
    // The kind of the active palette.
    QString activeKind() const;

    // A press on a palette entry: it becomes current and its palette the active one.
    Q_INVOKABLE void selectEntry(const QString &kind, int index);
    // A click on an editor cell places the active palette's current entry (nothing while no
    // entry is current); while a ghost path is being recorded it goes to the recording instead.
    Q_INVOKABLE void cellClicked(int destinationIndex);
    // One placement of entry `templateIndex` of palette `type` onto cell `destinationIndex`.
    Q_INVOKABLE void updateBoard(const QString &type, int templateIndex, int destinationIndex);
    // A fields-palette entry: the cell gets a fresh record (no key of the old one survives).
    Q_INVOKABLE void setBoard(int fieldIndex, int boardIndex);
    // A modifier or item: merged into the cell, which keeps its floor picture and other keys.
    Q_INVOKABLE void modifyBoard(int fieldIndex, int boardIndex, const QString &kind);
    // The front picture a START field of that hero shows in the editor.
    Q_INVOKABLE QUrl heroPicture(const QString &character) const;

    // Opens the configuration dialog `dialog` for `field`; the result settles when the dialog
    // is answered (dialogAccepted resolves it, dialogRejected rejects it). Opening another
    // dialog leaves an earlier result pending forever, so it can never write the board.
    Promise requestDialog(const QString &dialog, const QVariantMap &field);
    // Opens the configuration dialog `dialog` for `field` and, once confirmed, writes the element
    // with `boardIndex` as its dropped cell (ElementPlacement). The dialogs no palette entry
    // opens (a hero's start, moving things, enemies, swap traps, notes) are reached this way.
    void configure(const QString &dialog, int boardIndex, const QVariantMap &field);
    Q_INVOKABLE void dialogAccepted(const QVariant &result);
    Q_INVOKABLE void dialogRejected();

    // The dialogs the dialog set holds; a placement whose dialog is not among them is written
    // by the default rule.
    void setAvailableDialogs(const QStringList &dialogs) { m_availableDialogs = dialogs; }
    bool hasDialog(const QString &dialog) const { return m_availableDialogs.contains(dialog); }

signals:
    void activePaletteChanged();
    void recordGhostModeChanged();
    // A cell clicked while a ghost path is being recorded.
    void ghostCellClicked(int index);
    void pendingDialogChanged();
    // The dialog set is to show this dialog for the converted record.
    void dialogRequested(const QString &dialog, const QVariantMap &field);

private:
    void setActive(bool modificator, bool items);
    void applyDefault(const QVariantMap &record, int boardIndex);
    void settleDialog();

    BoardModel &m_board;
    Scheduler &m_scheduler;
    HeroPicture m_heroPicture;
    std::unique_ptr<RandomSource> m_random;
    PaletteModel *m_fields;
    PaletteModel *m_modificators;
    PaletteModel *m_items;
    bool m_isModificator = false;
    bool m_isItems = false;
    bool m_recordGhost = false;
    QStringList m_availableDialogs;
    QString m_pendingDialog;
    std::unique_ptr<Promise> m_pending;
};

} // namespace plunio
