/*
 * Edits a working copy of the instruction flags and hands it to the InstructionModel only in
 * accept(). show() refills the copy and returns a promise, which accept() or reject() settles;
 * both do nothing while the dialog is closed.
 */
#include "configurator/helppageseditor.h"

#include "board/instructionmodel.h"

#include <QtCore/QDebug>

using namespace Qt::StringLiterals;

namespace plunio {

HelpPagesEditor::HelpPagesEditor(InstructionModel &instructions, Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_instructions(instructions)
    , m_scheduler(scheduler)
{
    // setFlag() takes the keys of this map as the known names, so they must exist before the first
    // show().
    for (const QString &flag : InstructionModel::flagNames())
        m_flags.insert(flag, false);
}

HelpPagesEditor::~HelpPagesEditor() = default;

QVariantList HelpPagesEditor::rows() const
{
    QVariantList rows;
    // The flag "loops" gets the label key "views.levelEditor.helpPages.loops".
    for (const QString &flag : InstructionModel::flagNames())
        rows << QVariantMap{{u"flag"_s, flag}, {u"text"_s, u"views.levelEditor.helpPages."_s + flag}};
    return rows;
}

Promise HelpPagesEditor::show()
{
    const QVariantMap current = m_instructions.getInstructions();
    QVariantMap ticked;
    for (const QString &flag : InstructionModel::flagNames())
        ticked.insert(flag, current.value(flag).toBool());
    m_flags = ticked;
    emit flagsChanged();
    m_result = std::make_unique<Promise>(m_scheduler);
    if (!m_opened) {
        m_opened = true;
        emit openedChanged();
    }
    return *m_result;
}

void HelpPagesEditor::configurateInstruction()
{
    show().then([](const QVariant &flags) {
        qDebug().noquote() << u"Help pages of the level:"_s << flags.toMap();
        return flags;
    });
}

void HelpPagesEditor::setFlag(const QString &flag, bool on)
{
    // Setting the value a flag already has emits nothing.
    if (!m_flags.contains(flag) || m_flags.value(flag).toBool() == on)
        return;
    m_flags.insert(flag, on);
    emit flagsChanged();
}

void HelpPagesEditor::accept()
{
    if (!m_opened)
        return;
    m_instructions.setInstructions(m_flags);
    // Taken out of the member before close() emits: a listener that calls show() again stores a
    // new promise there, which this answer must not settle.
    const std::unique_ptr<Promise> result = std::move(m_result);
    close();
    if (result)
        result->resolve(m_flags);
}

void HelpPagesEditor::reject()
{
    if (!m_opened)
        return;
    const std::unique_ptr<Promise> result = std::move(m_result);
    close();
    if (result)
        result->reject(u"cancelled"_s);
}

void HelpPagesEditor::close()
{
    m_opened = false;
    emit openedChanged();
}

} // namespace plunio
