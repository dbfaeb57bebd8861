/*
 * Keeps track of the list each strip shows and passes player state and scroll measurements on to
 * the code that handles them. Access by index goes through the same setters as the properties, so
 * both ways signal a change. The lists are not owned: each is held by a QPointer, which turns null
 * when its list is destroyed.
 */
#include "editor/programstrips.h"

#include "editor/blocklist.h"
#include "editor/stripscroll.h"

namespace plunio {

ProgramStrips::ProgramStrips(QObject *parent)
    : QObject(parent)
{
}

void ProgramStrips::setBlocksModel(BlockList *list)
{
    // Setting the same list again emits nothing, so bindings are not run for no change.
    if (m_main == list)
        return;
    m_main = list;
    emit blocksModelChanged();
}

void ProgramStrips::setBlocksModel1(BlockList *list)
{
    if (m_second == list)
        return;
    m_second = list;
    emit blocksModel1Changed();
}

void ProgramStrips::setBlocksModel2(BlockList *list)
{
    if (m_third == list)
        return;
    m_third = list;
    emit blocksModel2Changed();
}

BlockList *ProgramStrips::strip(int index) const
{
    // Any index outside 0 to 2 gives null; setStrip ignores such an index.
    return index == 0 ? m_main.data() : index == 1 ? m_second.data() : index == 2 ? m_third.data() : nullptr;
}

void ProgramStrips::setStrip(int index, BlockList *list)
{
    if (index == 0)
        setBlocksModel(list);
    else if (index == 1)
        setBlocksModel1(list);
    else if (index == 2)
        setBlocksModel2(list);
}

void ProgramStrips::setCodeSended(int strip, bool sent)
{
    // Strip 2 has no player, so the call does nothing for it.
    if (PlayerStrip *p = player(strip))
        p->setCodeSended(sent);
}

void ProgramStrips::setServerClickPlayButton(bool on)
{
    for (PlayerStrip &p : m_players)
        p.setServerClickPlayButton(on);
}

double ProgramStrips::scrollToShow(double contentX, double viewWidth, double contentWidth, double left, double width,
                                   double margin, bool lead) const
{
    // The margin goes to one side only: a margin of 20 is passed as 20 and 0 with lead, and as 0
    // and 20 without.
    return stripScrollToShow(contentX, viewWidth, contentWidth, left, width, lead ? margin : 0, lead ? 0 : margin,
                             lead);
}

double ProgramStrips::contentWidth(double rowWidth, double margin, double viewWidth, const QList<double> &lefts,
                                   double gap) const
{
    return stripContentWidth(rowWidth, margin, viewWidth, std::vector<double>(lefts.begin(), lefts.end()), gap);
}

} // namespace plunio
