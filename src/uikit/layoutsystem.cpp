/*
 * A reported display width is turned into one of two scale steps, each a column width paired with
 * a factor. A width change is stored and announced first, then the ratio check picks a step and
 * setStep announces what differs. The grid helpers measure with the same column width.
 */
#include "uikit/layoutsystem.h"

#include <cmath>

namespace plunio {

void LayoutSystem::setEnableScaling(bool on)
{
    if (m_enableScaling == on)
        return;
    m_enableScaling = on;
    emit enableScalingChanged();
}

void LayoutSystem::setDisplayWidth(int width)
{
    if (m_displayWidth == width)
        return;
    m_displayWidth = width;
    emit displayWidthChanged();
    emit geometryChanged();
    // Runs after the width signals, so their handlers still see the previous step.
    if (m_enableScaling)
        checkColumnWidthToDisplayWidthRatio();
}

void LayoutSystem::setDisplayHeight(int height)
{
    if (m_displayHeight == height)
        return;
    m_displayHeight = height;
    emit displayHeightChanged();
}

void LayoutSystem::checkColumnWidthToDisplayWidthRatio()
{
    // The ratio is taken with the current step's column width, which gives the dead band; a
    // width of 0 gives an infinite ratio, which takes the base step.
    const double r = ratio(m_columnWidthPx, m_displayWidth);
    // From the base step, 59 / 1920 = 0.030729 switches up; from the large step, 88 / 1739 =
    // 0.050604 switches back.
    if (r < ratioColumnMinWidth())
        setStep(columnBaseMaxWidthPx(), verticalScaleMaxFactor());
    else if (r > ratioColumnMaxWidth())
        setStep(columnBaseWidthPx(), verticalScaleMinFactor());
}

void LayoutSystem::setStep(int columnWidth, double factor)
{
    // Both comparisons come before the stores, and both stores before any signal, so a handler
    // never reads a new width with an old factor.
    const bool widthChanged = m_columnWidthPx != columnWidth;
    const bool factorChanged = m_verticalFactor != factor;
    m_columnWidthPx = columnWidth;
    m_verticalFactor = factor;
    if (widthChanged) {
        emit stepChanged();
        emit geometryChanged();
    }
    if (factorChanged) {
        emit actualVerticalFactorChanged();
        emit actualFontScaleFactorChanged();
    }
}

int LayoutSystem::getColumnCount(double containerWidth) const
{
    // At column width 59, 12 columns span 972 and one more takes 107: a container of 1300 gives
    // 3.07, hence 14 columns. Narrower containers give a negative quotient and keep 12.
    const double quotient = (containerWidth - columnsSpan(columnBaseCount())) / columnWithMarginsWidth();
    if (quotient >= 2)
        return columnBaseCount() + 2 * int(std::floor(quotient / 2));
    return columnBaseCount();
}

int LayoutSystem::getColumnsWidth(int columnCount) const
{
    if (columnCount <= 0 || columnCount > actualColumnCount())
        return -1;
    return columnsSpan(columnCount);
}

double LayoutSystem::getColumnX(int colNumber, bool centered) const
{
    double x = singleSideMarginWidth() + (colNumber - 1) * (m_columnWidthPx + marginInsideWidthPx());
    if (centered)
        x += m_columnWidthPx / 2.0;
    return x;
}

} // namespace plunio
