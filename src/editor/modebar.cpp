#include "editor/modebar.h"

#include "editor/blockscontroller.h"

namespace plunio {

ModeBar::ModeBar(BlocksController &blocks, QObject *parent) : QObject(parent), m_blocks(blocks)
{
}

void ModeBar::setState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    // A block of the strip that goes away must not stay selected; isAnyBlockSelected is the
    // strip's own flag and stays.
    m_blocks.setSelectedBlock({});
    m_blocks.setCodeState(state);
    emit stateChanged();
}

void ModeBar::switchStateTo(const QString &state)
{
    if (m_lastState != m_state) {
        m_lastState = m_state;
        emit lastStateChanged();
    }
    setState(state);
}

void ModeBar::setCodeSended(bool sent)
{
    if (sent == m_codeSended)
        return;
    m_codeSended = sent;
    emit codeSendedChanged();
}

} // namespace plunio
