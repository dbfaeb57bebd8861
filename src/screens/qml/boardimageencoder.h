#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqml.h>

namespace plunio {

// Turns a grabbed picture of the board (ItemGrabResult.image) into PNG bytes for the screen
// switcher, which writes the level help's board picture.
class BoardImageEncoder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit BoardImageEncoder(QObject *parent = nullptr) : QObject(parent) {}
    // Empty when the value holds no picture.
    Q_INVOKABLE QByteArray png(const QVariant &image) const;
};

} // namespace plunio
