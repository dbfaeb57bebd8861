#include "screens/helpboardpicture.h"

#include "board/recordlistmodel.h"

#include <QtCore/QDebug>

using namespace Qt::StringLiterals;

namespace plunio {

HelpBoardPicture::HelpBoardPicture(const QString &folder, RecordListModel *pages, std::function<bool()> onFirstPage,
                                   QObject *parent)
    : QObject(parent)
    , m_file(folder)
    , m_pages(pages)
    , m_onFirstPage(std::move(onFirstPage))
{
}

bool HelpBoardPicture::taken(const QByteArray &png)
{
    if (!m_file.write(png)) {
        // No stale picture of an earlier level stays on the first page.
        m_error = m_file.error();
        qWarning().noquote() << u"Board picture not written:"_s << m_error;
        if (!m_url.isEmpty()) {
            m_url.clear();
            emit urlChanged();
        }
        emit failed(m_error);
        return false;
    }
    m_error.clear();
    // The same file name each time: clearing first makes the new picture a new value.
    m_url.clear();
    emit urlChanged();
    m_url = m_file.url().toString();
    emit urlChanged();
    putOnFirstPage();
    return true;
}

void HelpBoardPicture::putOnFirstPage()
{
    if ((m_onFirstPage && !m_onFirstPage()) || !m_pages || m_pages->count() == 0)
        return;
    m_pages->update(0, {{u"mImgPath"_s, m_url}});
}

} // namespace plunio
