#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariantList>

#include <functional>

namespace plunio {

class TextLookup;

// The help centre's tiles, six to a page, and the pictures of each section's pages. Sections come
// from the texts "app.views.viewHelpCenter.data"; empty tiles fill the last page.
class HelpCenter : public QObject
{
    Q_OBJECT
    // Tiles {mTitle, mModel, mImgPath}; an empty tile has an empty title and no pages.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    // Number of pages of tiles, and the page on show (counted from 1).
    Q_PROPERTY(int pages READ pages NOTIFY tilesChanged)
    Q_PROPERTY(int accPage READ accPage WRITE setAccPage NOTIFY accPageChanged)
public:
    static constexpr int kTilesPerPage = 6;
    // The URL of a style picture named by its path below the style's images.
    using PictureLookup = std::function<QString(const QString &name)>;

    HelpCenter(const TextLookup &texts, PictureLookup picture, QObject *parent = nullptr);

    QVariantList tiles() const { return m_tiles; }
    int pages() const { return int(m_tiles.size()) / kTilesPerPage; }
    int accPage() const { return m_accPage; }
    void setAccPage(int page);

    // Fills the tiles from the loaded texts.
    Q_INVOKABLE void init();
    // The pages of section n with their pictures and frames; empty for an empty tile.
    Q_INVOKABLE QVariantList sectionPages(int section) const;

signals:
    void tilesChanged();
    void accPageChanged();

private:
    const TextLookup &m_texts;
    PictureLookup m_picture;
    QVariantList m_tiles;
    int m_accPage = 1;
};

} // namespace plunio
