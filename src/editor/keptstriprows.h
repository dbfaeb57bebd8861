#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QPointer>

namespace plunio {

// The block lists a program strip keeps a row for: the list it shows, and during a run every
// list it has shown since the run began, so that a run coming back from a call, or calling a
// function again, shows the row already made instead of making every block again. Outside a
// run only the shown list is kept. A list that is destroyed leaves at once. Role "list".
class KeptStripRows : public QAbstractListModel
{
    Q_OBJECT
    // The list the strip shows now; null for none.
    Q_PROPERTY(QObject *shown READ shown WRITE setShown NOTIFY shownChanged)
    // True while the program runs.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
public:
    enum Role { ListRole = Qt::UserRole + 1 };

    explicit KeptStripRows(QObject *parent = nullptr);

    QObject *shown() const { return m_shown; }
    void setShown(QObject *list);
    bool running() const { return m_running; }
    void setRunning(bool running);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void shownChanged();
    void runningChanged();

private:
    void update();
    void remove(int row);

    QPointer<QObject> m_shown;
    bool m_running = false;
    QList<QPointer<QObject>> m_lists;
};

} // namespace plunio
