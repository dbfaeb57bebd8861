#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace plunio {

// The editor's block controller (`zr_blocksController`) in its start state: no running block.
class BlocksController : public QObject
{
    Q_OBJECT
    // Running block of the main, second and third program strip during a run (null otherwise).
    Q_PROPERTY(QObject *selectedBlock MEMBER m_selectedBlock NOTIFY selectedBlockChanged)
    Q_PROPERTY(QObject *selectedBlock1 MEMBER m_selectedBlock1 NOTIFY selectedBlock1Changed)
    Q_PROPERTY(QObject *selectedBlock2 MEMBER m_selectedBlock2 NOTIFY selectedBlock2Changed)
public:
    explicit BlocksController(QObject *parent = nullptr) : QObject(parent) {}

signals:
    void selectedBlockChanged();
    void selectedBlock1Changed();
    void selectedBlock2Changed();

private:
    QObject *m_selectedBlock = nullptr;
    QObject *m_selectedBlock1 = nullptr;
    QObject *m_selectedBlock2 = nullptr;
};

} // namespace plunio
