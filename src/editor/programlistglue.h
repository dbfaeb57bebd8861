#pragma once

#include "popups/popupstack.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class BlockFactory;
class BlocksController;
class EditorController;
class ModeBar;
class OpenProgram;
class ProgramEditor;
class ProgramStrips;
class QueueEngine;
class ToolsModel;

// The glue of the program and function lists: opening an event or a function in the main
// strip, the requests to add, edit and delete programs and functions (which popup or
// confirmation opens), and what the confirmations and the event, function-parameter and
// variable popups answer. Engine-side creation is the game controller's: it hears the
// eventAdded, eventEdited, functionAdded and functionEdited signals.
class ProgramListGlue : public QObject
{
    Q_OBJECT
    // The level's toolbox has the event category: programs may be started otherwise than by
    // Play and deleted, so their rows offer the edit and delete buttons. Without it the level's
    // programs stay as they are, and the child codes them.
    Q_PROPERTY(bool programsManaged READ programsManaged NOTIFY programsManagedChanged)
public:
    struct Parts {
        QueueEngine &engine;
        EditorController &editor;
        BlocksController &blocks;
        ModeBar &modeBar;
        ProgramStrips &strips;
        ProgramEditor &program;
        // The program the code area has open (what the main strip shows).
        OpenProgram &open;
        // The level's toolbox: whether functions take parameters (null: they do not).
        ToolsModel *tools = nullptr;
        // Puts the level's starting program back into the engine and rebuilds the editor.
        std::function<void()> restoreStartingProgram;
        // Where the popups and confirmations open, and the colours of their title bars (null:
        // nothing opens, no colour).
        PopupStack *stack = nullptr;
        const BlockFactory *factory = nullptr;
    };

    explicit ProgramListGlue(Parts parts, QObject *parent = nullptr);

    bool programsManaged() const;

    // Opening from the lists (or their previews, which keep the bar's numbering and back arrow).
    Q_INVOKABLE void openEvent(int row, bool fromPreview = false);
    Q_INVOKABLE void openFunction(int row, bool fromPreview = false);
    // The palette's edit control of a function block.
    Q_INVOKABLE void processEditFunctionFromToolbar(int funcId, const QString &name, int index);
    // The mode bar's return from a list: the strip shows the selected event again.
    Q_INVOKABLE void backToSelectedEvent();

    // Requests of the lists, the mode bar and the palette.
    Q_INVOKABLE void addFunctionClicked(bool switchState);
    Q_INVOKABLE void editFunctionClicked(int index, int funcId);
    Q_INVOKABLE void removeFunctionClicked(int index, int funcId);
    Q_INVOKABLE void addEventClicked();
    Q_INVOKABLE void editEventClicked(int index, int eventId);
    Q_INVOKABLE void removeEventClicked(int index, int eventId);
    Q_INVOKABLE void deleteCodeClicked();

    // Answers of the confirmations (each closes its confirmation).
    Q_INVOKABLE void deleteCodeAccepted();
    Q_INVOKABLE void deleteFunctionAccepted(int index, int funcId);
    Q_INVOKABLE void deleteEventAccepted(int index, int eventId);
    Q_INVOKABLE void emptyBlockRejected();

    // Answers of the start-kind, envelope and collision popups (index: the edited row, or -1);
    // each closes its popup.
    Q_INVOKABLE void eventChosen(const QString &action, int index = -1);
    Q_INVOKABLE void envelopeChosen(const QString &envelope, int index = -1);
    Q_INVOKABLE void collisionChosen(const QString &hero, const QString &item, int index = -1);
    // Back in the envelope or collision popup: it closes, the start-kind popup opens again, adding.
    Q_INVOKABLE void eventFollowUpRejected();
    // The add-variable popup.
    Q_INVOKABLE void variableChosen(const QString &variable);
    // The function-parameters popup: a new function, or row `editingIndex` edited (>= 0).
    Q_INVOKABLE void functionParametersChosen(const QVariantList &parameters, int editingIndex, bool switchState);

signals:
    void programsManagedChanged();
    void eventAdded(const QVariantMap &action);
    void eventEdited(const QVariantMap &action, int index);
    void functionAdded(const QVariantList &parameters, bool switchState);
    void functionEdited(int index, const QVariantList &parameters);
    void variableAdded(const QString &variable);

private:
    bool parametersAllowed() const;
    // Opens the popup with a title bar of that colour slot, title and header keys, and arguments
    // {index, id, edit, switchState, parameters}.
    void open(PopupStack::Popup popup, const QString &titleKey, const QString &headerKey,
              const QVariantMap &arguments = {}, const QString &colorSlot = QStringLiteral("color1"));
    void close(PopupStack::Popup popup);

    Parts m_parts;
};

} // namespace plunio
