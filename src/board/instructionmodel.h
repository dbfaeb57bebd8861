#pragma once

#include "board/levelserializable.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class RecordListModel;
class TextLookup;

// The help pages shown before a level (level key "instruction"): eight concept flags from the
// level file and the list of pages {mTitle, mInstruction, mImgPath} built from them (legacy
// pages add imageName).
class InstructionModel : public QObject, public LevelSerializable
{
    Q_OBJECT
    // The page list (a list model with roles mTitle, mInstruction, mImgPath, imageName).
    Q_PROPERTY(QObject *model READ model CONSTANT)
    // The flags {ruller, loops, loopInLoop, whileLoops, ifInstruction, ifElseInstruction,
    // variables, functions} (all false at start), plus objectName once loaded.
    Q_PROPERTY(QVariantMap instruction READ getInstructions NOTIFY instructionChanged)

public:
    // `picture` gives the URL of a style picture, named by its path below the style table's
    // images ("instructions.board_temp_image", "help_center.help_center_9").
    using PictureLookup = std::function<QString(const QString &name)>;
    // Whether the program the engine now holds has an empty block.
    using EmptyBlockQuery = std::function<bool()>;

    // The folder of the legacy pages' pictures.
    static const QString LegacyMediaFolder;
    static QStringList flagNames();

    // None of the collaborators is owned; any may be null (no texts, no pictures, no empty
    // block).
    InstructionModel(const TextLookup *texts, PictureLookup picture, EmptyBlockQuery emptyBlock,
                     QObject *parent = nullptr);
    ~InstructionModel() override;

    QObject *model() const;
    RecordListModel *pages() const { return m_pages; }

    Q_INVOKABLE QVariantMap getInstructions() const { return m_instruction; }
    // The help-page editor's save: the flags become the level's, marked "newInstr".
    Q_INVOKABLE void setInstructions(const QVariantMap &data);
    // Rebuilds the pages from the flags: the board page, then one page per concept.
    Q_INVOKABLE void updateInstruction();
    // Page 0 gets the task text of level `index`.
    Q_INVOKABLE void fillFirstPageOfInstruction(int index);
    // The pages of a two-player mission; `modeNumber` is the mode minus one (0 to 5).
    Q_INVOKABLE void fillMultiModeInstruction(int modeNumber, bool isCoop, const QVariantList &instructionData);
    Q_INVOKABLE QVariant serialize() const { return serializeLevelValue().toVariant(); }
    Q_INVOKABLE void deserialize(const QVariant &instructions);

    QString validateLevelValue(const QJsonValue &value) const override;
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

signals:
    void instructionChanged();

private:
    QVariantList list(const QString &key) const;
    QString picture(const QString &name) const;

    const TextLookup *m_texts;
    PictureLookup m_picture;
    EmptyBlockQuery m_emptyBlock;
    RecordListModel *m_pages;
    QVariantMap m_instruction;
    // The loaded legacy pages, written back as they came.
    QJsonValue m_legacy;
};

} // namespace plunio
