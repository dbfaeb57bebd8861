#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringView>

namespace plunio {

// The states of the win, draw and loss dialog: one instance of the dialog set per state.
class FinishStates : public QObject
{
    Q_OBJECT
public:
    enum class FinishState {
        None,
        MenuNext,
        MenuNextGhost,
        OnlyReturn,
        Client,
        ClientGhost,
        Draw,
        DrawClient,
        Lose,
        LoseGhost,
        LoseCollect,
        LoseGhostClient,
        LoseCollectClient,
        LoseClient,
    };
    Q_ENUM(FinishState)
};
using FinishState = FinishStates::FinishState;

// "STATE_MENU_NEXT", "STATE_LOSE_CLIENT", ...: the name the dialogs' views and the scenario
// runner read; "" for None.
QString finishStateName(FinishState state);
// The state a name spells; None for any other text.
FinishState finishStateOf(QStringView name);
// One of the six losses (a client's too).
bool isLoss(FinishState state);

} // namespace plunio
