/*
 * Builds the level editor's three settings helpers from borrowed models and hands them out under
 * fixed names, while the assembly keeps owning them.
 */
#include "configurator/levelsettingsassembly.h"

#include "configurator/ghostrecorder.h"
#include "configurator/helppageseditor.h"

using namespace Qt::StringLiterals;

namespace plunio {

// The panel comes first because the ghost recorder takes a reference to it; the members'
// declaration order secures this and destroys the panel last.
LevelSettingsAssembly::LevelSettingsAssembly(Sources s)
    : panel(std::make_unique<LevelSettingsPanel>(s.settings, s.tools, std::move(s.modes)))
    , ghosts(std::make_unique<GhostRecorder>(s.board, s.editor, s.ghosts, *panel))
    , helpPages(std::make_unique<HelpPagesEditor>(s.instructions, s.scheduler))
{
}

LevelSettingsAssembly::~LevelSettingsAssembly() = default;

void LevelSettingsAssembly::publish(const std::function<void(const QString &, QObject *)> &publisher) const
{
    publisher(u"levelSettingsPanel"_s, panel.get());
    publisher(u"ghostRecorder"_s, ghosts.get());
    publisher(u"helpPagesEditor"_s, helpPages.get());
}

} // namespace plunio
