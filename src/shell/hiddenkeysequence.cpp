/*
 * Collects the pressed letters in one buffer and compares it with two fixed sequences after each
 * accepted letter.
 */
#include "shell/hiddenkeysequence.h"

using namespace Qt::StringLiterals;

namespace plunio {

HiddenKeySequence::HiddenKeySequence(QObject *parent)
    : QObject(parent)
{
}

int HiddenKeySequence::press(const QString &letter)
{
    const QString key = letter.toUpper();
    if (key == u"J"_s) {
        setBuffer(key);
        return NoAction;
    }
    if (key != u"Y"_s && key != u"H"_s && key != tipsLetter())
        return NoAction;
    // Letters are appended even when they lead nowhere: J, T, H leaves "JTH", which matches
    // nothing until the next J starts over.
    setBuffer(m_buffer + key);
    if (key == u"H"_s && m_buffer == u"JYH"_s)
        return ToggleDeveloperMode;
    if (key == tipsLetter() && m_buffer == u"J"_s + tipsLetter())
        return ToggleTips;
    return NoAction;
}

void HiddenKeySequence::setBuffer(const QString &buffer)
{
    if (buffer == m_buffer)
        return;
    m_buffer = buffer;
    emit bufferChanged();
}

} // namespace plunio
