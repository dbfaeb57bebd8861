/*
 * Computed and written sizes both pass through one helper that signals only when a value really
 * changes.
 */
#include "uikit/blocksizes.h"

namespace plunio {

namespace {
template<typename Signal>
void assign(BlockSizes *self, int &member, int value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    emit (self->*signal)();
}
} // namespace

void BlockSizes::setWidth(int width)
{
    // Set even when the value stays the same, so writing 42 over a computed 42 still pins it
    // against applyFactor.
    m_widthWritten = true;
    assign(this, m_width, width, &BlockSizes::widthChanged);
}

void BlockSizes::setHeightExpanded(int height)
{
    m_heightExpandedWritten = true;
    assign(this, m_heightExpanded, height, &BlockSizes::heightExpandedChanged);
}

void BlockSizes::applyFactor(double factor)
{
    if (!m_widthWritten)
        assign(this, m_width, int(42 * factor), &BlockSizes::widthChanged);
    // Always follows the factor: 1.4 gives 58.8, truncated to 58.
    assign(this, m_height, int(42 * factor), &BlockSizes::heightChanged);
    if (!m_heightExpandedWritten)
        assign(this, m_heightExpanded, int(84 * factor), &BlockSizes::heightExpandedChanged);
    assign(this, m_borderWidth, int(1 * factor), &BlockSizes::borderWidthChanged);
}

} // namespace plunio
