#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio {

class PopupSources;

// The collision popup's hero and object, stepped through with the sliders. Nothing in the
// game opens that popup; it answers like the others.
class CollisionChoice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString hero READ hero NOTIFY changed)
    Q_PROPERTY(QString fieldItem READ fieldItem NOTIFY changed)
    Q_PROPERTY(int heroIndex READ heroIndex NOTIFY changed)
    Q_PROPERTY(int itemIndex READ itemIndex NOTIFY changed)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed)
    Q_PROPERTY(int editIndex READ editIndex NOTIFY changed)
public:
    explicit CollisionChoice(const PopupSources *sources = nullptr, QObject *parent = nullptr);

    QString hero() const;
    QString fieldItem() const;
    int heroIndex() const { return m_hero; }
    int itemIndex() const { return m_item; }
    bool isEdit() const { return m_isEdit; }
    int editIndex() const { return m_editIndex; }

    // Moves a slider by step (-1 or 1), staying inside its list.
    Q_INVOKABLE void stepHero(int step);
    Q_INVOKABLE void stepItem(int step);
    Q_INVOKABLE void editEvent(int index);
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    QStringList heroes() const;
    QStringList items() const;

    const PopupSources *m_sources;
    int m_hero = 0;
    int m_item = 0;
    bool m_isEdit = false;
    int m_editIndex = -1;
};

} // namespace plunio
