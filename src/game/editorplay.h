#pragma once

#include <QtCore/QJsonObject>

namespace plunio {

// The level document the level editor hands to play. Play from the editor plays the document
// as the editor holds it, saved or not; every retry of that play reloads the same document, and
// the way back to the editor restores it, so nothing the designer made is swapped for the
// level-list file on the way.
class EditorPlay
{
public:
    // Play pressed in the editor: `document` (the ten level keys) is played as row `levelIndex`.
    void start(const QJsonObject &document, int levelIndex);
    // Another level was opened for play: the document is no longer what the models hold, but
    // the way back to the editor still leads to it.
    void leave() { m_playing = false; }
    // A level was opened for editing afresh: there is no document to go back to.
    void forget();

    // The models hold the document being played.
    bool isPlaying() const { return m_playing; }
    // There is a document to go back to.
    bool hasDocument() const { return m_held; }
    int levelIndex() const { return m_levelIndex; }
    const QJsonObject &document() const { return m_document; }
    // The document a load of row `levelIndex` reads while it is played; null otherwise.
    const QJsonObject *documentFor(int levelIndex) const
    {
        return m_playing && levelIndex == m_levelIndex ? &m_document : nullptr;
    }

    // The document the editor gets back. The program in the engine becomes its reference
    // solution only while the document is still being played, and only when the designer wrote
    // it: it differs from the starting program the play began with and some event holds a
    // block, so an empty program never replaces a solution.
    QJsonObject documentOnReturn(const QJsonObject &played, const QJsonObject &starting) const;

    // Whether some event of the program document holds a block.
    static bool holdsBlocks(const QJsonObject &program);

private:
    QJsonObject m_document;
    int m_levelIndex = -1;
    bool m_held = false;
    bool m_playing = false;
};

} // namespace plunio
