/*
 * Turns the help texts into tiles padded to whole pages, and joins each section's pages with
 * pictures and frames from a fixed table. init() has to run after the texts are loaded; before it
 * there are no tiles and sectionPages() is empty. A tile's position is its section number, so
 * reordering the texts means changing the table too.
 */
#include "screens/helpcenter.h"

#include "board/textlookup.h"
#include "screens/pagebook.h"

#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// Parallel lists: entry i of both belongs to page i. They must be equally long, as sectionPages()
// checks only the length of `pictures`.
struct SectionPictures {
    QStringList pictures;
    QList<bool> framed;
};

// Section by section, the pictures of its pages and whether each sits in a frame.
SectionPictures sectionPictures(int section)
{
    if (section == 0) {
        return {{u"qrcode.app_download"_s, u"popups.first_steps_1"_s, u"popups.first_steps_2"_s,
                 u"popups.first_steps_3"_s},
                {false, false, false, false}};
    }
    if (section == 1)
        return {{u"help_center.help_center_27"_s}, {true}};
    if (section == 2)
        return {{u"help_center.help_center_28"_s}, {true}};
    if (section >= 3 && section <= 8) {
        // A mission: the competitive and co-operative modes framed, its mechanism unframed.
        const int first = 9 + (section - 3) * 3;
        QStringList pictures;
        // Three pictures a section: section 3 takes 9 to 11, section 8 takes 24 to 26.
        for (int n = first; n < first + 3; ++n)
            pictures << u"help_center.help_center_"_s + QString::number(n);
        return {pictures, {true, true, false}};
    }
    return {};
}

} // namespace

HelpCenter::HelpCenter(const TextLookup &texts, PictureLookup picture, QObject *parent)
    : QObject(parent)
    , m_texts(texts)
    , m_picture(std::move(picture))
{
}

void HelpCenter::setAccPage(int page)
{
    // Without tiles pages() is 0; the inner bound then keeps the page at 1.
    page = qBound(1, page, qMax(1, pages()));
    if (page == m_accPage)
        return;
    m_accPage = page;
    emit accPageChanged();
}

void HelpCenter::init()
{
    QVariantList tiles = PageBook::withPictures(m_texts.lookup(u"app.views.viewHelpCenter.data"_s), [this](int n) {
        return m_picture ? m_picture(u"help_center.help_center_"_s + QString::number(n)) : QString();
    });
    // Eight tiles grow to twelve, so the integer division in pages() loses none.
    while (tiles.size() % kTilesPerPage != 0)
        tiles << QVariantMap{{u"mTitle"_s, QString()}, {u"mModel"_s, QVariantList()}, {u"mImgPath"_s, QString()}};
    m_tiles = tiles;
    emit tilesChanged();
    // The new list may have fewer pages, so the page on show is clamped again.
    setAccPage(m_accPage);
}

QVariantList HelpCenter::sectionPages(int section) const
{
    const QVariantList pages = m_tiles.value(section).toMap().value(u"mModel"_s).toList();
    const SectionPictures pictures = sectionPictures(section);
    QVariantList result;
    for (int i = 0; i < pages.size(); ++i) {
        QVariantMap page = pages.at(i).toMap();
        if (i < pictures.pictures.size()) {
            page.insert(u"mImgPath"_s, m_picture ? m_picture(pictures.pictures.at(i)) : QString());
            page.insert(u"mBorder"_s, pictures.framed.at(i));
        } else {
            page.insert(u"mImgPath"_s, QString());
            page.insert(u"mBorder"_s, false);
        }
        result << page;
    }
    return result;
}

} // namespace plunio
