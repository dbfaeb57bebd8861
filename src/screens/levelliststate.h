#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// What the level list itself shows beside its rows: for whom it is open ("SERVER": the
// highlighted entry offers Go; "CLIENT": it only shows), its highlighted entry, and whether the
// win dialog's level-list choice opened it (the level's program was kept at the win then).
class LevelListState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(bool calledFromSuccesView READ calledFromSuccesView NOTIFY changed)
public:
    using QObject::QObject;

    QString state() const { return m_state; }
    int currentIndex() const { return m_current; }
    bool calledFromSuccesView() const { return m_fromSuccess; }
    // Go is offered on the highlighted entry.
    bool offersGo() const { return m_state == QLatin1String("SERVER"); }

    // The list opens in `state`, highlighting its first entry.
    void open(const QString &state, bool calledFromSuccesView);
    void setCurrentIndex(int index);
    // The open level changed: until the list is first opened its highlight follows that level.
    void followOpenLevel(int index);
    // The level chosen on the list starts loading: it was not opened by a win any more.
    void levelChosen();

signals:
    void changed();

private:
    QString m_state = QStringLiteral("SERVER");
    int m_current = 0;
    bool m_openedOnce = false;
    bool m_fromSuccess = false;
};

} // namespace plunio
