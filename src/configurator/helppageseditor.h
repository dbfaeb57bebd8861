#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>

#include <memory>

namespace plunio {

class InstructionModel;
class Scheduler;

// The help-page editor of the level editor's dialog set: eight check boxes, one per concept
// whose help page the level shows. Each opening shows the level's flags; OK gives the level the
// ticked ones (its help pages are rebuilt), Cancel keeps them.
class HelpPagesEditor : public QObject
{
    Q_OBJECT
    // The dialog is open.
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    // The ticked flags by name (ruller, loops, loopInLoop, whileLoops, ifInstruction,
    // ifElseInstruction, variables, functions).
    Q_PROPERTY(QVariantMap flags READ flags NOTIFY flagsChanged)
    // The check boxes in order, rows {flag, text}: text is the key of its label.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    // Neither is owned.
    HelpPagesEditor(InstructionModel &instructions, Scheduler &scheduler, QObject *parent = nullptr);
    ~HelpPagesEditor() override;

    bool opened() const { return m_opened; }
    QVariantMap flags() const { return m_flags; }
    QVariantList rows() const;

    // Opens the dialog on the level's flags; the result resolves with the flags at OK and
    // rejects at Cancel. Opening it again while open leaves the earlier result pending.
    Promise show();
    // The button "Instrukcja": shows the dialog and logs the flags taken.
    Q_INVOKABLE void configurateInstruction();
    // A check box ticked or cleared; unknown flags are ignored.
    Q_INVOKABLE void setFlag(const QString &flag, bool on);
    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();

signals:
    void openedChanged();
    void flagsChanged();

private:
    void close();

    InstructionModel &m_instructions;
    Scheduler &m_scheduler;
    bool m_opened = false;
    QVariantMap m_flags;
    std::unique_ptr<Promise> m_result;
};

} // namespace plunio
