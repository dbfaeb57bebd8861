#include "tutorial/tutorial.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace plunio {

// The engine holds its finder for life; this one hands each lookup to the finder installed now.
class Tutorial::Forwarder : public TutorialTargetFinder
{
public:
    explicit Forwarder(Tutorial &owner) : m_owner(owner) {}
    std::unique_ptr<TutorialTarget> find(const QString &objectName) override
    {
        return m_owner.m_finder ? m_owner.m_finder->find(objectName) : nullptr;
    }
    QRectF bounds() const override { return m_owner.m_finder ? m_owner.m_finder->bounds() : QRectF(); }
    void afterNextFrame(std::function<void()> then) override
    {
        // Without a scene nothing is drawn: the wait goes on at the next turn and runs out.
        if (m_owner.m_finder)
            m_owner.m_finder->afterNextFrame(std::move(then));
        else
            QMetaObject::invokeMethod(&m_owner, std::move(then), Qt::QueuedConnection);
    }

private:
    Tutorial &m_owner;
};

Tutorial::Tutorial(Scheduler &scheduler, TutorialSounds sounds, QObject *parent)
    : QObject(parent)
    , m_forwarder(std::make_unique<Forwarder>(*this))
    , m_engine(new TutorialEngine(scheduler, *m_forwarder, std::move(sounds), this))
{
}

Tutorial::~Tutorial()
{
    // The engine goes before the forwarder it refers to.
    delete m_engine;
    m_engine = nullptr;
}

bool Tutorial::loadScript(const QUrl &url)
{
    const QString path = url.scheme() == u"qrc"_s ? u":"_s + url.path() : url.toLocalFile();
    QFile file(path);
    std::optional<TutorialScript> script;
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_loadError = u"cannot read the tutorial script %1"_s.arg(url.toString());
    } else {
        script = TutorialScript::fromJson(file.readAll(), &m_loadError);
        if (!script)
            m_loadError = url.toString() + u": "_s + m_loadError;
    }
    if (script)
        m_loadError.clear();
    m_engine->setScript(script.value_or(TutorialScript{}));
    emit scriptLoaded();
    return script.has_value();
}

void Tutorial::setFinder(TutorialTargetFinder *finder)
{
    m_finder = finder;
}

} // namespace plunio
