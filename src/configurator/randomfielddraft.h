#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

class PaletteModel;

// What the random-field dialog gathers: the variants among which a RANDOM cell is chosen when a
// run starts, the mode (one cell drawn from its variants, or the variants shuffled over a group
// of related cells) and that group. It outlives the dialog's openings: a cancelled dialog keeps
// it all for the next one, a confirmed one starts the next list of variants afresh.
class RandomFieldDraft : public QObject
{
    Q_OBJECT
    // The variants added so far, in order, as field records.
    Q_PROPERTY(QVariantList variants READ variants NOTIFY variantsChanged)
    // The fields palette's entries: the fields a variant is made of.
    Q_PROPERTY(QVariantList fieldEntries READ fieldEntries CONSTANT)
    // Every modifiers-palette entry followed by every items-palette entry: what a variant can carry.
    Q_PROPERTY(QVariantList modifierEntries READ modifierEntries CONSTANT)
    // "SHUFFLE" rather than "RANDOM".
    Q_PROPERTY(bool shuffle READ shuffle WRITE setShuffle NOTIFY shuffleChanged)
    // The cells a shuffled set of variants is dealt over, ascending.
    Q_PROPERTY(QVariantList relatedFields READ relatedFields WRITE setRelatedFields NOTIFY relatedFieldsChanged)

public:
    // The palettes are not owned and must outlive the draft.
    RandomFieldDraft(const PaletteModel &fields, const PaletteModel &modificators, const PaletteModel &items,
                     QObject *parent = nullptr);

    QVariantList variants() const { return m_variants; }
    QVariantList modifierEntries() const { return m_modifierEntries; }
    QVariantList fieldEntries() const;
    bool shuffle() const { return m_shuffle; }
    void setShuffle(bool on);
    QVariantList relatedFields() const { return m_related; }
    void setRelatedFields(const QVariantList &cells);

    // Adds the variant of fields-palette entry `fieldIndex` carrying entry `modifierIndex` of
    // modifierEntries. Returns what it needs first instead, adding nothing: "CONTAINER" (a chest
    // is filled in its own dialog) or "LIGHT_SWITCH" (its cells are picked on the board); then
    // addConfiguredVariant adds it with that answer. "" when it was added at once.
    Q_INVOKABLE QString addVariant(int fieldIndex, int modifierIndex);
    Q_INVOKABLE void addConfiguredVariant(int fieldIndex, int modifierIndex, const QVariant &answer);
    // The converted record of a modifier entry, as the chest dialog is opened with it.
    Q_INVOKABLE QVariantMap modifierRecord(int modifierIndex) const;

    // What OK gives the RANDOM cell: {data_mode, data_fields} and, when shuffled,
    // data_related_fields. The list of variants is emptied for the next RANDOM cell.
    Q_INVOKABLE QVariantMap finish();

signals:
    void variantsChanged();
    void shuffleChanged();
    void relatedFieldsChanged();

private:
    QVariantMap baseVariant(int fieldIndex) const;
    void append(const QVariantMap &variant);

    const PaletteModel &m_fields;
    QVariantList m_modifierEntries;
    QVariantList m_variants;
    bool m_shuffle = false;
    QVariantList m_related;
};

} // namespace plunio
