/*
 * Joins an optional course name, the looked-up word for level, the number and the category into
 * one title, with single spaces between them.
 */
#include "gameplay/leveltitle.h"

#include "board/textlookup.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The course a package type belongs to: types 1-8, 9-16 and 17-25 are the three courses.
QString courseKey(int type)
{
    // Bounds are tested in ascending order, so each test needs only its upper limit: 12 fails the
    // first, passes the second and gives the second course's key.
    if (type < 9)
        return u"app.courseName.course1Name"_s;
    if (type < 17)
        return u"app.courseName.course2Name"_s;
    if (type < 26)
        return u"app.courseName.course3Name"_s;
    return {};
}

} // namespace

QString levelTitle(const TextLookup &texts, const QVariant &packageType, int levelIndex, const QString &categoryName)
{
    QString title;
    bool typed = false;
    const int type = packageType.toInt(&typed);
    if (packageType.isValid() && typed) {
        const QString key = courseKey(type);
        title = (key.isEmpty() ? QString() : texts.lookup(key).toString()) + u' ';
    }
    return title + texts.lookup(u"app.toolbars.navigationTop.centerTopText"_s).toString() + u' '
         + QString::number(levelIndex) + u' ' + categoryName;
}

} // namespace plunio
