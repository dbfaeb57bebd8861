#pragma once

#include <QtCore/QObject>

namespace plunio {

// The sizes of program blocks, in whole pixels: each its design size times the vertical factor,
// truncated. width and heightExpanded may be written from outside (the gameplay screen narrows
// the blocks of a run with several event lists); a written value then stays as written, also
// across a later change of the factor, until the next write.
class BlockSizes : public QObject
{
    Q_OBJECT
    // Width of a block widget: 42 x factor unless written.
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    // Collapsed height of a block widget: 42 x factor.
    Q_PROPERTY(int height READ height NOTIFY heightChanged)
    // Expanded (program strip) height of a block widget: 84 x factor unless written.
    Q_PROPERTY(int heightExpanded READ heightExpanded WRITE setHeightExpanded NOTIFY heightExpandedChanged)
    // Border width of a block widget: 1 x factor, truncated (1 at both steps).
    Q_PROPERTY(int borderWidth READ borderWidth NOTIFY borderWidthChanged)

public:
    explicit BlockSizes(QObject *parent = nullptr) : QObject(parent) {}

    int width() const { return m_width; }
    void setWidth(int width);
    int height() const { return m_height; }
    int heightExpanded() const { return m_heightExpanded; }
    void setHeightExpanded(int height);
    int borderWidth() const { return m_borderWidth; }

    // Recomputes the sizes that follow the factor (the written ones keep their value).
    void applyFactor(double factor);

signals:
    void widthChanged();
    void heightChanged();
    void heightExpandedChanged();
    void borderWidthChanged();

private:
    int m_width = 42;
    int m_height = 42;
    int m_heightExpanded = 84;
    int m_borderWidth = 1;
    bool m_widthWritten = false;
    bool m_heightExpandedWritten = false;
};

} // namespace plunio
