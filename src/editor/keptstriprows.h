#pragma once

#include "editor/blocklistset.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QPointer>

namespace plunio {

// The block lists a program strip keeps a row for: the list it shows, and during a run every
// list it has shown since the run began and every list the run may go on to show (`ahead`:
// the functions' lists, for the strip that follows calls), so that neither a first call nor a
// return from one makes a row in the frame that shows it. Outside a run only the shown list is
// kept. A list that is destroyed leaves at once. Role "list".
class KeptStripRows : public QAbstractListModel
{
    Q_OBJECT
    // The list the strip shows now; null for none.
    Q_PROPERTY(QObject *shown READ shown WRITE setShown NOTIFY shownChanged)
    // True while the program runs.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // The lists a run may show in this strip besides the shown one (a BlockListSet); null for none.
    Q_PROPERTY(QObject *ahead READ ahead WRITE setAhead NOTIFY aheadChanged)
public:
    enum Role { ListRole = Qt::UserRole + 1 };

    explicit KeptStripRows(QObject *parent = nullptr);

    QObject *shown() const { return m_shown; }
    void setShown(QObject *list);
    bool running() const { return m_running; }
    void setRunning(bool running);
    QObject *ahead() const { return m_ahead; }
    void setAhead(QObject *lists);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void shownChanged();
    void runningChanged();
    void aheadChanged();

private:
    void update();
    void keep(QObject *list);
    void remove(int row);

    QPointer<QObject> m_shown;
    bool m_running = false;
    QPointer<BlockListSet> m_ahead;
    QList<QPointer<QObject>> m_lists;
};

} // namespace plunio
