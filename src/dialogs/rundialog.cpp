/*
 * Drives one end-of-run dialog: show() works out the look, makes a fresh promise and reveals the
 * dialog, and press() turns a button name into an operation. Every operation that ends a showing
 * goes through take(), which empties m_open and hides the dialog, so a showing settles at most
 * once and a repeated press has no effect.
 */
#include "dialogs/rundialog.h"

#include "dialogs/dialogenvironment.h"
#include "dialogs/dialogrules.h"
#include "dialogs/failurerules.h"

using namespace Qt::StringLiterals;

namespace plunio {

RunDialog::RunDialog(Scheduler &scheduler, const DialogInstance &instance, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_kind(instance.kind)
    , m_look(initialLook(m_kind))
    , m_state(instance.state)
{
    setObjectName(instance.objectName);
}

void RunDialog::setEnvironment(DialogEnvironment *environment)
{
    // Otherwise the former environment would go on triggering lookChanged() here.
    if (m_environment)
        disconnect(m_environment, nullptr, this, nullptr);
    m_environment = environment;
    if (m_environment)
        connect(m_environment, &DialogEnvironment::changed, this, &RunDialog::lookChanged);
    emit lookChanged();
}

QString RunDialog::resolve(const DialogText &text) const
{
    QString shown;
    for (const TextPiece &piece : text) {
        if (piece.key.isEmpty()) {
            shown += piece.literal;
            continue;
        }
        // Without an environment the key itself is shown.
        QString value = m_environment ? m_environment->text(piece.key) : piece.key;
        // "Level %1" with the argument "7" becomes "Level 7"; a null argument leaves the
        // placeholder standing.
        if (!piece.arg.isNull())
            value.replace(u"%1"_s, piece.arg);
        shown += value;
    }
    return shown;
}

QVariantList RunDialog::buttonRow() const
{
    QVariantList rows;
    for (const DialogButton &button : plunio::buttonRow(m_kind, m_look)) {
        rows << QVariantMap{{u"name"_s, button.name}, {u"objectName"_s, button.objectName},
                            {u"text"_s, resolve(button.text)}, {u"secondary"_s, button.secondary}};
    }
    return rows;
}

QUrl RunDialog::picture() const
{
    return m_environment ? m_environment->picture(m_look.picture) : QUrl();
}

void RunDialog::press(const QString &button)
{
    // A button works only while the current look offers it.
    if (!m_look.buttons.contains(button))
        return;
    // next and return resolve with true, back and edit with an invalid QVariant, close and list
    // with false; menu and wait reject. nextApp only emits its signal and leaves the dialog open.
    if (button == u"next"_s || button == u"return"_s)
        accept(true);
    else if (button == u"back"_s || button == u"edit"_s)
        accept(QVariant());
    else if (button == u"close"_s)
        close();
    else if (button == u"list"_s)
        chooseLevelList();
    else if (button == u"menu"_s)
        goToMenu();
    else if (button == u"wait"_s)
        reject();
    else if (button == u"nextApp"_s)
        emit nextAppRequested();
}

Promise RunDialog::show(const QVariantList &arguments)
{
    // A dialog shown again forgets the answer it was still waiting for.
    m_open = Promise(m_scheduler);
    m_arguments = arguments;
    ++m_shown;
    // Computed before the signals go out, so slots see the new arguments and look together.
    m_look = lookFor(m_kind, m_state, arguments, m_environment ? m_environment->situation() : DialogSituation(), m_look);
    emit argumentsChanged();
    emit lookChanged();
    if (!m_visible) {
        m_visible = true;
        emit visibleChanged();
    }
    if (m_environment && m_look.sound != DialogSound::None)
        m_environment->play(m_look.sound);
    return *m_open;
}

std::optional<Promise> RunDialog::take()
{
    std::optional<Promise> open;
    // Emptied before visibleChanged(), so a slot that calls show() gets a new promise which the
    // caller of take() does not settle.
    open.swap(m_open);
    if (m_visible) {
        m_visible = false;
        emit visibleChanged();
    }
    return open;
}

void RunDialog::accept(const QVariant &value)
{
    if (auto open = take()) {
        emit accepted();
        open->resolve(value);
    }
}

void RunDialog::close()
{
    if (auto open = take()) {
        emit closeClicked();
        open->resolve(false);
    }
}

void RunDialog::goToMenu()
{
    if (auto open = take()) {
        emit menuChosen();
        // The reason "menu" sets this apart from the "rejected" of reject().
        open->reject(QStringLiteral("menu"));
    }
}

void RunDialog::reject()
{
    if (auto open = take()) {
        emit rejected();
        open->reject(QStringLiteral("rejected"));
    }
}

void RunDialog::chooseLevelList()
{
    if (auto open = take()) {
        // The promise gets false just as in close(); only this signal tells the two apart.
        emit levelListChosen();
        open->resolve(false);
    }
}

void RunDialog::hide()
{
    // The promise taken is discarded unsettled, so whoever waits on it gets no answer.
    take();
}

} // namespace plunio
