#pragma once

#include "dialogs/dialogenvironment.h"

#include <functional>

namespace plunio {

class SoundPlayer;
class GlobalLevelList;
class SettingsModel;
class Style;
class AppTexts;
class TwoPlayerLink;

// The game's objects the dialogs read; every pointer may be null (then that part is missing:
// keys shown as texts, no pictures, no sound, single-player, level 0 of none).
struct GameDialogEnvironmentParts {
    const AppTexts *translations = nullptr;
    const Style *style = nullptr;
    SoundPlayer *sounds = nullptr;
    const TwoPlayerLink *network = nullptr;
    const GlobalLevelList *levels = nullptr;
    const SettingsModel *settings = nullptr;
    // The screen switcher's open level and the client's own hero.
    std::function<int()> levelIndex;
    std::function<QString()> ownHero;
    // The package type of the root (this edition: 1).
    int packageType = 1;
};

// The dialogs' environment in the game: the root's translation table, the style table, the
// sound player, the network role, the level list and the level settings.
class GameDialogEnvironment : public DialogEnvironment
{
    Q_OBJECT
public:
    explicit GameDialogEnvironment(const GameDialogEnvironmentParts &parts, QObject *parent = nullptr);

    DialogSituation situation() const override;
    QString text(const QString &key) const override;
    QUrl picture(const PictureRef &picture) const override;
    void play(DialogSound sound) override;

private:
    GameDialogEnvironmentParts m_parts;
};

} // namespace plunio
