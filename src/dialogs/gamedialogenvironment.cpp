/*
 * Answers what the dialogs ask of the running game: who is playing, which level is open, and the
 * text, picture or sound for a key. The situation is gathered anew on each call, so it follows the
 * role and level of that moment. Missing parts are skipped and leave default values behind.
 */
#include "dialogs/gamedialogenvironment.h"

#include "board/globallevellist.h"
#include "board/settingsmodel.h"
#include "editor/twoplayerlink.h"
#include "uikit/apptexts.h"
#include "uikit/soundplayer.h"
#include "uikit/style.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace plunio {

GameDialogEnvironment::GameDialogEnvironment(const GameDialogEnvironmentParts &parts, QObject *parent)
    : DialogEnvironment(parent)
    , m_parts(parts)
{
    // Both tables report a change through the same signal, so a listener need not know whether
    // texts or pictures were replaced.
    if (m_parts.translations)
        connect(m_parts.translations, &AppTexts::tableChanged, this, &DialogEnvironment::changed);
    if (m_parts.style)
        connect(m_parts.style, &Style::imagesChanged, this, &DialogEnvironment::changed);
}

DialogSituation GameDialogEnvironment::situation() const
{
    DialogSituation s;
    if (const TwoPlayerLink *network = m_parts.network)
        s.role = network->isServer() ? DialogRole::Host : network->isClient() ? DialogRole::Client : DialogRole::Single;
    if (m_parts.ownHero)
        s.ownHero = m_parts.ownHero();
    // Must come before the level lookups, which use this index for both categories.
    if (m_parts.levelIndex)
        s.levelIndex = m_parts.levelIndex();
    if (const GlobalLevelList *levels = m_parts.levels) {
        s.levelCount = levels->count();
        s.category = levels->get(s.levelIndex).value(u"mCategory"_s).toString();
        // With 10 levels, index 8 reads the category of level 9, while index 9 has no successor
        // and leaves nextCategory unset.
        if (s.levelIndex + 1 < s.levelCount)
            s.nextCategory = levels->get(s.levelIndex + 1).value(u"mCategory"_s).toString();
    }
    s.packageType = m_parts.packageType;
    if (m_parts.settings)
        s.coop = m_parts.settings->isCoop();
    return s;
}

QString GameDialogEnvironment::text(const QString &key) const
{
    return m_parts.translations ? m_parts.translations->appTr(key).toString() : key;
}

QUrl GameDialogEnvironment::picture(const PictureRef &picture) const
{
    if (!m_parts.style || picture.key.isEmpty())
        return {};
    // The style's images are a map of groups, each a map from key to address. A missing group or
    // key turns into an empty string and so an empty URL.
    const QUrl url(m_parts.style->images().value(picture.group).toMap().value(picture.key).toString());
    // The style names a few pictures that are not supplied: show none rather than a broken one.
    if (url.scheme() == u"qrc" && !QFile::exists(u':' + url.path()))
        return {};
    return url;
}

void GameDialogEnvironment::play(DialogSound sound)
{
    if (!m_parts.sounds)
        return;
    // Any other value, such as DialogSound::None, stays silent.
    if (sound == DialogSound::Win)
        m_parts.sounds->winSoundPlay();
    else if (sound == DialogSound::WrongCode)
        m_parts.sounds->wrongCodeSoundPlay();
}

} // namespace plunio
