#pragma once

#include <QtCore/QObject>

namespace plunio {

// Chooses the scale step of the whole interface from the width that the views report.
// The screens are designed for 1024x768; at the large step every design size is multiplied
// by 1.4. Two column widths (59 and 88 pixels) give the switch a dead band, so a window
// between 1740 and 1919 pixels wide keeps whatever step it had. Also carries a 12-column
// grid model with measuring helpers.
class LayoutSystem : public QObject
{
    Q_OBJECT
    // When false no step change is ever made.
    Q_PROPERTY(bool enableScaling READ enableScaling WRITE setEnableScaling NOTIFY enableScalingChanged)
    // Width of the displayed views in pixels (0 until a view reports); written by every view.
    Q_PROPERTY(int displayWidth READ displayWidth WRITE setDisplayWidth NOTIFY displayWidthChanged)
    // Height of the displayed views in pixels; written by the views, plays no part in the step.
    Q_PROPERTY(int displayHeight READ displayHeight WRITE setDisplayHeight NOTIFY displayHeightChanged)
    // Factor of every design size (1.0 at the base step, 1.4 at the large step).
    Q_PROPERTY(double actualVerticalFactor READ actualVerticalFactor NOTIFY actualVerticalFactorChanged)
    // Factor of font sizes and the style's spacing; always equal to actualVerticalFactor.
    Q_PROPERTY(double actualFontScaleFactor READ actualFontScaleFactor NOTIFY actualFontScaleFactorChanged)
    // Column width of the current step in pixels: 59 (base) or 88 (large).
    Q_PROPERTY(int actualColumnWidthPx READ actualColumnWidthPx NOTIFY stepChanged)

    Q_PROPERTY(double ratioColumnMinWidth READ ratioColumnMinWidth CONSTANT)
    Q_PROPERTY(double ratioColumnMaxWidth READ ratioColumnMaxWidth CONSTANT)
    Q_PROPERTY(double verticalScaleMinFactor READ verticalScaleMinFactor CONSTANT)
    Q_PROPERTY(double verticalScaleMaxFactor READ verticalScaleMaxFactor CONSTANT)
    Q_PROPERTY(double fontMinScaleFactor READ fontMinScaleFactor CONSTANT)
    Q_PROPERTY(double fontMaxScaleFactor READ fontMaxScaleFactor CONSTANT)
    Q_PROPERTY(int resWidth READ resWidth CONSTANT)
    Q_PROPERTY(int resHeight READ resHeight CONSTANT)
    Q_PROPERTY(int columnBaseCount READ columnBaseCount CONSTANT)
    Q_PROPERTY(int columnBaseWidthPx READ columnBaseWidthPx CONSTANT)
    Q_PROPERTY(int columnBaseMaxWidthPx READ columnBaseMaxWidthPx CONSTANT)
    Q_PROPERTY(int marginInsideWidthPx READ marginInsideWidthPx CONSTANT)
    Q_PROPERTY(int marginBordersWidthPx READ marginBordersWidthPx CONSTANT)
    Q_PROPERTY(int marginBordersMaxWidthPx READ marginBordersMaxWidthPx CONSTANT)

    // Grid measures derived from the display width and the step (nothing in the game reads them).
    Q_PROPERTY(int actualColumnCount READ actualColumnCount NOTIFY geometryChanged)
    Q_PROPERTY(double columnBaseWidthPercent READ columnBaseWidthPercent NOTIFY geometryChanged)
    Q_PROPERTY(double columnBaseMaxWidthPercent READ columnBaseMaxWidthPercent CONSTANT)
    Q_PROPERTY(double marginInsideWidthPercent READ marginInsideWidthPercent CONSTANT)
    Q_PROPERTY(double marginBordersWidthPercent READ marginBordersWidthPercent CONSTANT)
    Q_PROPERTY(int columnWidthScaled READ columnWidthScaled NOTIFY geometryChanged)
    Q_PROPERTY(double displayWidthColumnPercent READ displayWidthColumnPercent NOTIFY geometryChanged)
    Q_PROPERTY(int marginInsideWidthScaled READ marginInsideWidthScaled NOTIFY geometryChanged)
    Q_PROPERTY(int marginBordersScaled READ marginBordersScaled NOTIFY geometryChanged)
    Q_PROPERTY(double columnsWithMarginsWidth READ columnsWithMarginsWidth NOTIFY geometryChanged)
    Q_PROPERTY(int columnWithMarginsWidth READ columnWithMarginsWidth NOTIFY geometryChanged)
    Q_PROPERTY(int singleSideMarginWidth READ singleSideMarginWidth NOTIFY geometryChanged)

public:
    explicit LayoutSystem(QObject *parent = nullptr) : QObject(parent) {}

    bool enableScaling() const { return m_enableScaling; }
    void setEnableScaling(bool on);
    int displayWidth() const { return m_displayWidth; }
    void setDisplayWidth(int width);
    int displayHeight() const { return m_displayHeight; }
    void setDisplayHeight(int height);
    double actualVerticalFactor() const { return m_verticalFactor; }
    double actualFontScaleFactor() const { return m_verticalFactor; }
    int actualColumnWidthPx() const { return m_columnWidthPx; }

    static constexpr double ratioColumnMinWidth() { return 0.03073; }
    static constexpr double ratioColumnMaxWidth() { return 0.0506; }
    static constexpr double verticalScaleMinFactor() { return 1.0; }
    static constexpr double verticalScaleMaxFactor() { return 1.4; }
    static constexpr double fontMinScaleFactor() { return 1.0; }
    static constexpr double fontMaxScaleFactor() { return 1.4; }
    static constexpr int resWidth() { return 1024; }
    static constexpr int resHeight() { return 768; }
    static constexpr int columnBaseCount() { return 12; }
    static constexpr int columnBaseWidthPx() { return 59; }
    static constexpr int columnBaseMaxWidthPx() { return 88; }
    static constexpr int marginInsideWidthPx() { return 24; }
    static constexpr int marginBordersWidthPx() { return 26; }
    static constexpr int marginBordersMaxWidthPx() { return 80; }

    int actualColumnCount() const { return getColumnCount(m_displayWidth); }
    double columnBaseWidthPercent() const { return ratio(m_columnWidthPx, resWidth()); }
    double columnBaseMaxWidthPercent() const { return ratio(columnBaseMaxWidthPx(), resWidth()); }
    double marginInsideWidthPercent() const { return ratio(marginInsideWidthPx(), resWidth()); }
    double marginBordersWidthPercent() const { return ratio(marginBordersWidthPx(), resWidth()); }
    int columnWidthScaled() const { return int(m_displayWidth * columnBaseWidthPercent()); }
    double displayWidthColumnPercent() const { return ratio(columnWidthScaled(), resWidth()); }
    int marginInsideWidthScaled() const { return int(m_displayWidth * marginInsideWidthPercent()); }
    int marginBordersScaled() const { return int(m_displayWidth * marginBordersWidthPercent()); }
    double columnsWithMarginsWidth() const { return columnsSpan(actualColumnCount()); }
    int columnWithMarginsWidth() const { return m_columnWidthPx + 2 * marginInsideWidthPx(); }
    int singleSideMarginWidth() const { return int((m_displayWidth - columnsWithMarginsWidth()) / 2); }

    // Chooses the scale step from actualColumnWidthPx / displayWidth (see the class comment).
    Q_INVOKABLE void checkColumnWidthToDisplayWidthRatio();
    // Number of grid columns for a container width: 12 plus an even number of extra columns.
    Q_INVOKABLE int getColumnCount(double containerWidth) const;
    // Width of columnCount adjacent columns with their gaps; -1 outside 1..actualColumnCount.
    Q_INVOKABLE int getColumnsWidth(int columnCount) const;
    // X of column colNumber (from 1), plus half a column when centered; no range check.
    Q_INVOKABLE double getColumnX(int colNumber, bool centered = false) const;

    // The ratios are taken as ((a * 100) / b) / 100 in double; the thresholds rely on that.
    static double ratio(double a, double b) { return ((a * 100.0) / b) / 100.0; }

signals:
    void enableScalingChanged();
    void displayWidthChanged();
    void displayHeightChanged();
    void actualVerticalFactorChanged();
    void actualFontScaleFactorChanged();
    void stepChanged();
    void geometryChanged();

private:
    void setStep(int columnWidth, double factor);
    // Width of count adjacent columns of the current step with the gaps between them.
    int columnsSpan(int count) const { return count * m_columnWidthPx + (count - 1) * marginInsideWidthPx(); }

    bool m_enableScaling = true;
    int m_displayWidth = 0;
    int m_displayHeight = 0;
    int m_columnWidthPx = columnBaseWidthPx();
    double m_verticalFactor = 1.0;
};

} // namespace plunio
