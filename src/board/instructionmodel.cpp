/*
 * Turns a level's instruction value into help pages and back. An object becomes a map of flags,
 * from which the pages are built with the help texts and the picture lookup; an array becomes
 * pages directly and is kept for saving. The fill methods change the page list but not the flags,
 * so rebuilding the pages from the flags discards what they wrote.
 */
#include "board/instructionmodel.h"

#include "board/recordlistmodel.h"
#include "board/textlookup.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

const QString InstructionModel::LegacyMediaFolder = u"qrc:/plunioapp/qml/Plunio/Board/_media/"_s;

namespace {

// One concept of the help pages: its flag, its entry in the help texts and its picture below
// "instructions.", in the order the pages are shown.
struct Concept {
    QString flag;
    // Position in the help text list, which is not the display order: ifInstruction comes fifth in
    // the table but reads entry 2.
    int entry;
    QString picture;
};

const QList<Concept> &concepts()
{
    // Built on the first call and shared afterwards. The flag names and the page building both
    // walk this table, so a new row adds a level flag as well as a page.
    static const QList<Concept> table = {
        {u"ruller"_s, 1, u"ruller_instruction"_s},
        {u"loops"_s, 4, u"loop_instruction"_s},
        {u"loopInLoop"_s, 5, u"loop_1_instruction"_s},
        {u"whileLoops"_s, 6, u"while_instruction"_s},
        {u"ifInstruction"_s, 2, u"if_instruction"_s},
        {u"ifElseInstruction"_s, 3, u"if_else_instruction"_s},
        {u"variables"_s, 7, u"variable_instruction"_s},
        {u"functions"_s, 8, u"function_instruction"_s},
    };
    return table;
}

} // namespace

QStringList InstructionModel::flagNames()
{
    QStringList out;
    for (const Concept &c : concepts())
        out.append(c.flag);
    return out;
}

// The page model is a child of this object and is deleted with it. It gets no pages here; they
// come with the first load, save from the editor or rebuild.
InstructionModel::InstructionModel(const TextLookup *texts, PictureLookup picture,
                                   EmptyBlockQuery emptyBlock, QObject *parent)
    : QObject(parent), m_texts(texts), m_picture(std::move(picture)),
      m_emptyBlock(std::move(emptyBlock)),
      m_pages(new RecordListModel({u"mTitle"_s, u"mInstruction"_s, u"mImgPath"_s, u"imageName"_s}, this))
{
    // As a level file holds it, so that a level starting from here saves and loads again.
    m_instruction.insert(u"objectName"_s, QString());
    for (const QString &flag : flagNames())
        m_instruction.insert(flag, false);
}

InstructionModel::~InstructionModel() = default;

QObject *InstructionModel::model() const
{
    return m_pages;
}

// Without texts, or when the value is no list, the result is empty. Callers index it with value(),
// so a missing entry gives a page with empty text instead of a failure.
QVariantList InstructionModel::list(const QString &key) const
{
    return m_texts ? m_texts->lookup(key).toList() : QVariantList();
}

QString InstructionModel::picture(const QString &name) const
{
    return m_picture ? m_picture(name) : QString();
}

// The map is replaced whole, so entries that `data` lacks are gone; a missing flag then reads as
// false when the pages are built. Listeners hear instructionChanged before the page list is
// rebuilt.
void InstructionModel::setInstructions(const QVariantMap &data)
{
    m_instruction = data;
    m_instruction.insert(u"objectName"_s, u"newInstr"_s);
    emit instructionChanged();
    updateInstruction();
}

void InstructionModel::updateInstruction()
{
    const QVariantList data = list(u"app.views.viewLevelHelp.data"_s);
    QList<QVariantMap> pages;
    // The board page must stay at row 0 with its text empty, since fillFirstPageOfInstruction
    // writes the task text there. That call therefore has to come after this one, which would wipe
    // the text.
    pages.append({{u"mTitle"_s, QString()}, {u"mInstruction"_s, QString()},
                  {u"mImgPath"_s, picture(u"instructions.board_temp_image"_s)}});
    const auto add = [&](int entry, const QString &image) {
        const QVariantMap page = data.value(entry).toMap();
        pages.append({{u"mTitle"_s, page.value(u"mTitle"_s).toString()},
                      {u"mInstruction"_s, page.value(u"mInstruction"_s).toString()},
                      {u"mImgPath"_s, picture(u"instructions."_s + image)}});
    };
    // This page depends on the current program and not on a flag, and it goes ahead of the
    // concepts. With an empty block and only loops set, the pages are the board, entry 9 and entry
    // 4.
    if (m_emptyBlock && m_emptyBlock())
        add(9, u"empty_blocks_instruction"_s);
    for (const Concept &c : concepts()) {
        if (m_instruction.value(c.flag).toBool())
            add(c.entry, c.picture);
    }
    m_pages->setRecords(pages);
}

// An index outside the list, negative ones included, gives an empty text.
void InstructionModel::fillFirstPageOfInstruction(int index)
{
    const QVariantMap entry = list(u"app.levelsInstructionData"_s).value(index).toMap();
    m_pages->update(0, {{u"mInstruction"_s, entry.value(u"instructionText"_s).toString()}});
}

void InstructionModel::fillMultiModeInstruction(int modeNumber, bool isCoop, const QVariantList &instructionData)
{
    const QVariantList sections = list(u"app.views.viewHelpCenter.data"_s);
    // The mission sections start at position 3 of the help centre list, so mode number 0 reads
    // section 3 and mode number 5 section 8.
    const QVariantList mission = sections.value(modeNumber + 3).toMap().value(u"mModel"_s).toList();
    const auto page = [&](int i, int pictureNumber) {
        const QVariantMap p = mission.value(i).toMap();
        return QVariantMap{{u"mTitle"_s, p.value(u"mTitle"_s).toString()},
                           {u"mInstruction"_s, p.value(u"mInstruction"_s).toString()},
                           {u"mImgPath"_s, picture(u"help_center.help_center_%1"_s.arg(pictureNumber))}};
    };
    QList<QVariantMap> pages;
    pages.append({{u"mTitle"_s, QString()},
                  {u"mInstruction"_s, instructionData.value(modeNumber).toMap().value(u"instructionText"_s).toString()},
                  {u"mImgPath"_s, picture(isCoop ? u"instructions.instruction_coop"_s
                                                 : u"instructions.instruction_competition"_s)}});
    // Entry 0 of a mission is for competition, entry 1 for co-op and entry 2 for both. Each
    // mission has three pictures in that order, starting at 9: co-op with mode number 2 shows
    // picture 16, then the shared picture 17.
    pages.append(isCoop ? page(1, 10 + 3 * modeNumber) : page(0, 9 + 3 * modeNumber));
    pages.append(page(2, 11 + 3 * modeNumber));
    m_pages->setRecords(pages);
}

void InstructionModel::deserialize(const QVariant &instructions)
{
    loadLevelValue(QJsonValue::fromVariant(instructions));
}

// An empty string means the value is accepted. `image` and `text` may each be absent from a page,
// and an empty array passes.
QString InstructionModel::validateLevelValue(const QJsonValue &value) const
{
    if (value.isArray()) {
        const QJsonArray pages = value.toArray();
        for (qsizetype k = 0; k < pages.size(); ++k) {
            const QJsonObject p = pages.at(k).toObject();
            // toObject() turns a non-object into an empty object, which would pass the key tests,
            // so the entry's own type is tested too.
            if (!pages.at(k).isObject() || (p.contains(u"image"_s) && !p.value(u"image"_s).isString())
                || (p.contains(u"text"_s) && !p.value(u"text"_s).isString()))
                return u"help page %1 is not {image, text}"_s.arg(k);
        }
        return {};
    }
    if (!value.isObject())
        return u"instruction is neither an object nor a list of pages"_s;
    const QJsonObject o = value.toObject();
    if (!o.contains(u"objectName"_s))
        return u"instruction has no objectName"_s;
    // A missing flag is accepted because loading reads it as false; only a present one must be a
    // boolean.
    for (const QString &flag : flagNames()) {
        if (o.contains(flag) && !o.value(flag).isBool())
            return u"instruction: %1 is not a boolean"_s.arg(flag);
    }
    return {};
}

void InstructionModel::deserializeLevelValue(const QJsonValue &value)
{
    if (value.isArray()) {
        m_legacy = value;
        QList<QVariantMap> pages;
        for (const QJsonValue &v : value.toArray()) {
            const QJsonObject p = v.toObject();
            const QString image = p.value(u"image"_s).toString();
            // The path is the media folder, the bare name and ".png". An empty name gives an empty
            // path, not a path to a file called ".png", and imageName keeps the name without
            // folder or ending.
            pages.append({{u"mTitle"_s, QString()},
                          {u"mInstruction"_s, p.value(u"text"_s).toString()},
                          {u"mImgPath"_s, image.isEmpty() ? QString() : LegacyMediaFolder + image + u".png"_s},
                          {u"imageName"_s, image}});
        }
        m_pages->setRecords(pages);
        return;
    }
    // Drops the array kept from an earlier level; otherwise serializeLevelValue would write that
    // array in place of the flags loaded here.
    m_legacy = QJsonValue();
    // Every flag a file leaves out counts as false, so no page of the previous level stays.
    m_instruction = value.toObject().toVariantMap();
    for (const QString &flag : flagNames())
        m_instruction.insert(flag, value.toObject().value(flag).toBool(false));
    emit instructionChanged();
    updateInstruction();
}

// A loaded array goes back untouched, including keys the pages do not show. From an object, keys
// other than the flags are written back too, because loading keeps the whole map.
QJsonValue InstructionModel::serializeLevelValue() const
{
    if (m_legacy.isArray())
        return m_legacy;
    return QJsonObject::fromVariantMap(m_instruction);
}

} // namespace plunio
