/*
 * Remembers the document the level editor handed to play and builds the one it gets back.
 * Forgetting drops both flags, while the played program enters the result only during play.
 */
#include "game/editorplay.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>

using namespace Qt::StringLiterals;

namespace plunio {

void EditorPlay::start(const QJsonObject &document, int levelIndex)
{
    m_document = document;
    m_levelIndex = levelIndex;
    m_held = true;
    m_playing = true;
}

void EditorPlay::forget()
{
    m_document = {};
    m_levelIndex = -1;
    m_held = false;
    m_playing = false;
}

QJsonObject EditorPlay::documentOnReturn(const QJsonObject &played, const QJsonObject &starting) const
{
    QJsonObject document = m_document;
    // A copy is changed, so the held document stays as handed over and a retry reloads it without
    // the new validCode.
    if (m_playing && played != starting && holdsBlocks(played))
        document.insert(u"validCode"_s, played);
    return document;
}

bool EditorPlay::holdsBlocks(const QJsonObject &program)
{
    QHash<int, QJsonObject> blocks;
    for (const QJsonValue &block : program.value(u"blocks"_s).toArray())
        blocks.insert(block.toObject().value(u"id"_s).toInt(-1), block.toObject());
    for (const QJsonValue &loop : program.value(u"eventsLoop"_s).toArray()) {
        for (const QJsonValue &main : loop.toObject().value(u"events"_s).toArray()) {
            // An event whose main block is unknown or has an empty queue counts as empty.
            if (!blocks.value(main.toInt(-1)).value(u"queue"_s).toArray().isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace plunio
