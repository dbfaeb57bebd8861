#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <optional>

namespace plunio {

class Scheduler;

// One end-of-run dialog: show() makes it visible with its arguments and returns a promise of
// the child's answer. An answer settles only the promise of the show() that is open: a dialog
// hidden or sent towards the level list drops its promise, so a later answer never reaches an
// earlier outcome.
class RunDialog : public QObject
{
    Q_OBJECT
    // Shown on screen.
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    // The dialog's fixed state ("STATE_MENU_NEXT", "STATE_LOSE", ...; empty for failures).
    Q_PROPERTY(QString state READ state CONSTANT)
    // What the last show() was given (message, hero; winner; percent).
    Q_PROPERTY(QVariantList arguments READ arguments NOTIFY argumentsChanged)
    // How many times the dialog was shown.
    Q_PROPERTY(int shownCount READ shownCount NOTIFY argumentsChanged)
    // The buttons it offers now, for press(): "next", "close", "list" and "menu" for a dialog
    // with a state; "ok" and "wait" for the described error of an unfinished level; else "ok".
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY argumentsChanged)
public:
    RunDialog(Scheduler &scheduler, const QString &objectName, const QString &state = {},
              QObject *parent = nullptr);

    bool visible() const { return m_visible; }
    QString state() const { return m_state; }
    QVariantList arguments() const { return m_arguments; }
    int shownCount() const { return m_shown; }

    QStringList buttons() const;

    Promise show(const QVariantList &arguments = {});
    // The button of that name: "next" and "ok" accept(true), "close" close(), "list"
    // chooseLevelList(), "menu" goToMenu(), "wait" reject(); any other name does nothing.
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
    // Level list: hides the dialog, announces it and leaves the promise pending for good.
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

private:
    // The open promise, taken off the dialog (at most once).
    std::optional<Promise> take();

    Scheduler &m_scheduler;
    QString m_state;
    QVariantList m_arguments;
    bool m_visible = false;
    int m_shown = 0;
    std::optional<Promise> m_open;
};

} // namespace plunio
