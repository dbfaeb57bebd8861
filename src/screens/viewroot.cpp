#include "screens/viewroot.h"

#include "characters/boardpanel.h"
#include "dialogs/gamedialogs.h"
#include "editor/modebar.h"
#include "network/websocketcontroller.h"
#include "shell/translations.h"


using namespace Qt::StringLiterals;

namespace plunio {

ViewRoot::ViewRoot(Translations &translations, GameDialogs &dialogs, ModeBar &modeBar, BoardPanel *boardPanel,
                   QObject *parent)
    : QObject(parent)
    , m_translations(translations)
    , m_dialogs(dialogs)
    , m_modeBar(modeBar)
    , m_gridPanel(boardPanel)
{
    connect(&m_modeBar, &ModeBar::stateChanged, this, &ViewRoot::modeBarStateChanged);
}

QString ViewRoot::modeBarState() const
{
    return m_modeBar.state();
}

void ViewRoot::setLevelIndex(int index)
{
    if (index == m_levelIndex)
        return;
    m_levelIndex = index;
    emit levelIndexChanged();
}

void ViewRoot::setLevelDoneIndex(const QVariantList &levels)
{
    m_levelDoneIndex = levels;
    emit levelDoneIndexHasChanged();
}

QObject *ViewRoot::gridPanelObject() const
{
    return m_gridPanel.data();
}

void ViewRoot::setCenterToolbar(QObject *toolbar)
{
    if (toolbar == m_centerToolbar)
        return;
    m_centerToolbar = toolbar;
    emit centerToolbarChanged();
}

void ViewRoot::initHelpModel()
{
    QVariantList pages;
    const QVariant data = Translations::lookup(m_translations.table(), u"app.views.viewLevelHelp.data"_s);
    for (const QVariant &entry : data.toList()) {
        QVariantMap page = entry.toMap();
        if (page.isEmpty())
            continue;
        // Pictures are set by the level help screen from the style's page pictures.
        if (!page.contains(u"mImgPath"_s))
            page.insert(u"mImgPath"_s, QString());
        pages << page;
    }
    m_helpPages = pages;
    emit helpPagesChanged();
}

void ViewRoot::initViews()
{
    if (m_viewsInitialized)
        return;
    m_viewsInitialized = true;
    emit viewsInitializedChanged();
}

void ViewRoot::resetView()
{
    if (m_isAnyPopupVisible) {
        m_isAnyPopupVisible = false;
        emit isAnyPopupVisibleChanged();
    }
    switchModeBarTo(u"STATE_EVENT"_s);
    m_dialogs.resetViews();
}

void ViewRoot::showMainMenu()
{
    setLevelIndex(0);
    if (!m_mainMenuVisible) {
        m_mainMenuVisible = true;
        emit mainMenuVisibleChanged();
    }
}

void ViewRoot::requestExitLevel()
{
    emit exitLevelRequested();
}

void ViewRoot::switchModeBarTo(const QString &state)
{
    m_modeBar.switchStateTo(state);
}

void ViewRoot::setEventStrips(const QList<int> &rows)
{
    QVariantList list;
    for (int row : rows)
        list << row;
    if (list == m_eventStrips)
        return;
    m_eventStrips = list;
    emit eventStripsChanged();
}

void ViewRoot::showLevelEditor()
{
    if (m_mainMenuVisible) {
        m_mainMenuVisible = false;
        emit mainMenuVisibleChanged();
    }
    if (!m_isEditMode) {
        m_isEditMode = true;
        emit isEditModeChanged();
    }
}

void ViewRoot::showLevelGameplay()
{
    if (m_isEditMode) {
        m_isEditMode = false;
        emit isEditModeChanged();
    }
    emit switchGameplayState(0, false);
}

void ViewRoot::clearEditorGrid()
{
    emit editorGridCleared();
}

void ViewRoot::prepareImage()
{
    emit boardImageRequested();
}

void ViewRoot::blockPathMiddleware(const QVariantMap &record)
{
    emit blockPathRecord(record);
}

void ViewRoot::requestCreateBlock(const QVariantMap &descriptor)
{
    emit createBlockRequested(descriptor);
}

void ViewRoot::cleanCodesFromClients()
{
    const bool server = m_network && m_network->isServer();
    if (m_network)
        m_network->setProperty("codes", QVariantList());
    emit codesFromClientsCleaned(!server);
}

void ViewRoot::resetMainPanelView()
{
    emit mainPanelViewReset();
}

} // namespace plunio
