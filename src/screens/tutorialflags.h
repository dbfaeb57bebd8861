#pragma once

#include <QtCore/QObject>

namespace plunio {

// What the screens know of the tutorial: its script is loaded (its layer exists) and its layer
// shows. The composition root's view sets both.
class TutorialFlags : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
public:
    using QObject::QObject;

    bool loaded() const { return m_loaded; }
    void setLoaded(bool on);
    bool visible() const { return m_visible; }
    void setVisible(bool on);

signals:
    void loadedChanged();
    void visibleChanged();

private:
    bool m_loaded = false;
    bool m_visible = false;
};

} // namespace plunio
