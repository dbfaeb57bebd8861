/*
 * Holds one content value per level part, swapped whole by deserialize() or put back to its
 * starting value by clear(), and supplies fixed theme colours and a list of level addresses as
 * text. Changes to contents or addresses are signalled after the new value is stored, so listeners
 * read the new state.
 */
#include "shell/standins/standins.h"

#include <QtCore/QUrl>

using namespace Qt::StringLiterals;

namespace plunio::standin {

LevelPart::LevelPart(const QVariant &empty, QObject *parent)
    : QObject(parent)
    , m_empty(empty)
    , m_content(empty)
{
}

int LevelPart::count() const
{
    if (m_content.typeId() == QMetaType::QVariantList)
        return int(m_content.toList().size());
    // A value that is neither list nor record converts to an empty map, so it counts as 0.
    return int(m_content.toMap().size());
}

void LevelPart::deserialize(const QVariant &content)
{
    m_content = content;
    emit contentChanged();
}

void LevelPart::clear()
{
    m_content = m_empty;
    emit contentChanged();
}

QVariantMap StyleStandin::colors() const
{
    return {{u"color1"_s, u"#1D2B53"_s},  {u"color2"_s, u"#22305E"_s},  {u"color3"_s, u"#FFFFFF"_s},
            {u"color4"_s, u"#FFFFFF"_s},  {u"color5"_s, u"#3054AD"_s},  {u"color6"_s, u"#8C8C8C"_s},
            {u"color7"_s, u"#4EB9C8"_s},  {u"color8"_s, u"#C6C84E"_s},  {u"color9"_s, u"#4EC862"_s},
            {u"color10"_s, u"#C84E9B"_s}, {u"color11"_s, u"#C86B4E"_s}, {u"color12"_s, u"#537ADA"_s},
            {u"color13"_s, u"#5D6FA8"_s}};
}

void LevelListStandin::initFromURLs(const QVariant &fileURLs)
{
    QStringList urls;
    // List entries may mix QUrl values and plain strings.
    for (const QVariant &url : fileURLs.toList())
        urls << (url.typeId() == QMetaType::QUrl ? url.toUrl().toString() : url.toString());
    m_urls = urls;
    emit urlsChanged();
}

} // namespace plunio::standin
