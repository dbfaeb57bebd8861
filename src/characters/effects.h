#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>

namespace plunio {

// A hero's active effects, {effect, round}: at most one entry per name; `round` is the number
// of moves the effect still covers.
class Effects : public QAbstractListModel
{
    Q_OBJECT
    // Number of entries.
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles { EffectRole = Qt::UserRole + 1, RoundRole };
    struct Entry
    {
        QString effect;
        int round = 0;
    };

    explicit Effects(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Keeps the larger round count when the effect is already there.
    Q_INVOKABLE void upsertEffect(const QString &name, int round);
    // Every entry with rounds left loses one.
    Q_INVOKABLE void decrementEffects();
    // Removes the spent entries (round 0); the others keep their order.
    Q_INVOKABLE void clearEffects();
    // The effect is listed, whatever its round count.
    Q_INVOKABLE bool isWorking(const QString &name) const;
    // Rounds left of an effect, or -1 when it is not listed.
    Q_INVOKABLE int rounds(const QString &name) const;

signals:
    void countChanged();

private:
    int find(const QString &name) const;
    QList<Entry> m_entries;
};

} // namespace plunio
