#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace plunio {

// Blocks made for the child as the palette makes them (the level editor's hero blocks), and the
// hero whose block was made last, which a two-player client's program is sent for.
class BlockCreation : public QObject
{
    Q_OBJECT
    // Hero id of the last hero block created from the palette ("main" at start).
    Q_PROPERTY(QString currentCharacter READ currentCharacter NOTIFY currentCharacterChanged)
public:
    using QObject::QObject;

    QString currentCharacter() const { return m_currentCharacter; }
    void setCurrentCharacter(const QString &hero);
    // Creates a block widget from a descriptor, as the palette does.
    void requestCreateBlock(const QVariantMap &descriptor) { emit createBlockRequested(descriptor); }

signals:
    void currentCharacterChanged();
    void createBlockRequested(const QVariantMap &descriptor);

private:
    QString m_currentCharacter = QStringLiteral("main");
};

} // namespace plunio
