#pragma once

#include "dialogs/dialoginstances.h"
#include "dialogs/dialoglook.h"
#include "dialogs/finishstate.h"
#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <optional>

namespace plunio {

class DialogEnvironment;
class Scheduler;

// One end-of-run dialog: show() makes it visible with its arguments and returns a promise of
// the child's answer. An answer settles only the promise of the show() that is open: a dialog
// hidden drops its promise, so a later answer never reaches an earlier outcome. What it shows
// (texts, picture, buttons) follows its rules (dialogrules.h) and is resolved through its
// environment; without one, keys stand for texts and nothing is heard.
class RunDialog : public QObject
{
    Q_OBJECT
    // Shown on screen.
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    // The document of its view (dialogDocument).
    Q_PROPERTY(QString document READ document CONSTANT)
    // The name of the dialog's fixed state ("STATE_MENU_NEXT", "STATE_LOSE", ...; empty for failures).
    Q_PROPERTY(QString state READ state CONSTANT)
    // What the last show() was given (message, hero; winner; percent).
    Q_PROPERTY(QVariantList arguments READ arguments NOTIFY argumentsChanged)
    // How many times the dialog was shown.
    Q_PROPERTY(int shownCount READ shownCount NOTIFY argumentsChanged)
    // The buttons it offers now, for press() (names in dialoglook.h).
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY lookChanged)
    // The button row: records {name, objectName, text, secondary}, left to right.
    Q_PROPERTY(QVariantList buttonRow READ buttonRow NOTIFY lookChanged)
    // The close button in the panel's corner is offered.
    Q_PROPERTY(bool closeButton READ closeButton NOTIFY lookChanged)
    // The texts and the picture shown now.
    Q_PROPERTY(QString title READ title NOTIFY lookChanged)
    Q_PROPERTY(QString description READ description NOTIFY lookChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY lookChanged)
    // Text of the Next Level button.
    Q_PROPERTY(QString nextLevelText READ nextLevelText NOTIFY lookChanged)
    // The next-mode row of the win dialog and its two lines.
    Q_PROPERTY(bool nextModeVisible READ nextModeVisible NOTIFY lookChanged)
    Q_PROPERTY(QString nextModeLine1 READ nextModeLine1 NOTIFY lookChanged)
    Q_PROPERTY(QString nextModeLine2 READ nextModeLine2 NOTIFY lookChanged)
    // The description is drawn in the larger font (a two-player host).
    Q_PROPERTY(bool largeDescription READ largeDescription NOTIFY lookChanged)
public:
    // The instance's object name is the one the set's table gives it.
    RunDialog(Scheduler &scheduler, const DialogInstance &instance, QObject *parent = nullptr);

    DialogKind kind() const { return m_kind; }
    QString document() const { return dialogDocument(m_kind); }
    FinishState finishState() const { return m_state; }

    bool visible() const { return m_visible; }
    QString state() const { return finishStateName(m_state); }
    QVariantList arguments() const { return m_arguments; }
    int shownCount() const { return m_shown; }

    QStringList buttons() const { return m_look.buttons; }
    const DialogLook &look() const { return m_look; }
    QVariantList buttonRow() const;
    bool closeButton() const { return m_look.buttons.contains(QStringLiteral("close")); }
    QString title() const { return resolve(m_look.title); }
    QString description() const { return resolve(m_look.description); }
    QUrl picture() const;
    QString nextLevelText() const { return resolve(m_look.nextLevelText); }
    bool nextModeVisible() const { return m_look.nextModeRow; }
    QString nextModeLine1() const { return resolve(m_look.nextModeLine1); }
    QString nextModeLine2() const { return resolve(m_look.nextModeLine2); }
    bool largeDescription() const { return m_look.largeDescription; }
    // Texts, pictures and the situation come from here from now on (not owned; may be null).
    void setEnvironment(DialogEnvironment *environment);

    Promise show(const QVariantList &arguments = {});
    // The button of that name, when the dialog offers it: "next" and "return" accept(true),
    // "back" and "edit" accept(), "close" close(), "list" chooseLevelList(), "menu" goToMenu(),
    // "wait" reject(), "nextApp" nextAppRequested() (the answer stays pending).
    Q_INVOKABLE void press(const QString &button);
    // The dialog's buttons.
    // Confirm (failure dialogs) or next level (win): resolves with `value`.
    Q_INVOKABLE void accept(const QVariant &value = true);
    // Close button of the win dialogs: resolves with false and announces it.
    Q_INVOKABLE void close();
    // Main menu: rejects.
    Q_INVOKABLE void goToMenu();
    // The other refusing button (the described-error dialog's wait): rejects.
    Q_INVOKABLE void reject();
    // Level list: hides the dialog, announces it, then resolves with false.
    Q_INVOKABLE void chooseLevelList();
    // Hides the dialog and drops its promise.
    Q_INVOKABLE void hide();

signals:
    void visibleChanged();
    void argumentsChanged();
    // Raised before the promise settles, only for the show() that is open.
    void accepted();
    void rejected();
    void closeClicked();
    void levelListChosen();
    void menuChosen();
    void nextAppRequested();
    void lookChanged();

private:
    // The open promise, taken off the dialog (at most once).
    std::optional<Promise> take();
    QString resolve(const DialogText &text) const;

    Scheduler &m_scheduler;
    DialogKind m_kind;
    DialogEnvironment *m_environment = nullptr;
    DialogLook m_look;
    FinishState m_state;
    QVariantList m_arguments;
    bool m_visible = false;
    int m_shown = 0;
    std::optional<Promise> m_open;
};

} // namespace plunio
