#pragma once

#include "tutorial/tipplacement.h"

#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QString>

#include <optional>

namespace plunio {

class Scheduler;

// The state of the tip bubble and the highlighted hole of the mask; the view draws it. Texts are
// translation keys. Fades take 500 ms on the scheduler: the view animates `shown`, and the bubble
// announces the end of a fade-out with disapeared().
class TipBubble : public QObject
{
    Q_OBJECT
    // The hole around the element the tip speaks of, in the composition root's coordinates.
    Q_PROPERTY(QRectF hole READ hole NOTIFY tipChanged)
    // Title and body keys, and the counter "n/total".
    Q_PROPERTY(QString header READ header NOTIFY tipChanged)
    Q_PROPERTY(QString text READ text NOTIFY tipChanged)
    Q_PROPERTY(QString counter READ counter NOTIFY tipChanged)
    // Placement name ("TOP" until the first tip: no placement).
    Q_PROPERTY(QString placement READ placement NOTIFY tipChanged)
    // Width of the body text in layout units.
    Q_PROPERTY(double bodyWidth READ bodyWidth NOTIFY tipChanged)
    // Key of the Next label: "Got it" on the last tip of the list.
    Q_PROPERTY(QString nextLabelKey READ nextLabelKey NOTIFY tipChanged)
    // The Skip label shows on the first of several tips.
    Q_PROPERTY(bool skipShown READ skipShown NOTIFY tipChanged)
    // The top bar's height and its two ends that stay free for the child, in layout units.
    Q_PROPERTY(double topBarHeight READ topBarHeight CONSTANT)
    Q_PROPERTY(double levelListEndWidth READ levelListEndWidth CONSTANT)
    Q_PROPERTY(double closeEndWidth READ closeEndWidth CONSTANT)
    // Faded in (true) or out (false).
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The arrow hides while the bubble fades out.
    Q_PROPERTY(bool arrowVisible READ arrowVisible NOTIFY shownChanged)
public:
    explicit TipBubble(Scheduler &scheduler, QObject *parent = nullptr);

    QRectF hole() const { return m_hole; }
    QString header() const { return m_header; }
    QString text() const { return m_text; }
    QString counter() const { return m_counter; }
    QString placement() const { return m_placement; }
    double bodyWidth() const { return m_bodyWidth; }
    QString nextLabelKey() const;
    bool skipShown() const;
    bool shown() const { return m_shown; }
    bool arrowVisible() const { return m_arrowVisible; }
    static double topBarHeight() { return kTopBarHeight; }
    static double levelListEndWidth() { return kLevelListEndWidth; }
    static double closeEndWidth() { return kCloseEndWidth; }
    TipRoom room() const { return m_room; }
    // Where the mask lets the child's presses through to the screen beneath (the press the tip
    // on show asks for), in the composition root's coordinates; none while no tip asks for one.
    void setPassAreas(const QList<QRectF> &areas) { m_pass = areas; }
    // A press at `point` (composition root's coordinates) goes through the mask.
    Q_INVOKABLE bool letsThrough(const QPointF &point) const;

    // Where a bubble of `size` sits at scale factor f, and its arrow in the bubble's coordinates:
    // the tip's placement if it fits the room it was given, clear of what is to be kept clear
    // and of the top bar's ends (placeTipIn); empty rectangles before the first tip's placement.
    Q_INVOKABLE QRectF bubbleRect(const QSizeF &size, double f) const;
    Q_INVOKABLE QRectF arrowRect(const QSizeF &size, double f) const;
    // The placement name the bubble stands in then ("" before the first tip).
    Q_INVOKABLE QString placedSide(const QSizeF &size, double f) const;

    // A new tip: the hole, the texts and the room change at once, without a fade.
    void init(const QRectF &hole, const QString &header, const QString &counter, const QString &text,
              const QString &placement, double bodyWidth, const TipRoom &room = {});
    void show();
    void disapear();
    // The scripted press: accepted() on the next turn (after `delayMs`).
    void clickButton(int delayMs = 0);
    // Forgets the presses and fades still under way (the tutorial ended) and hides the bubble.
    void reset();

    // The child's presses on the bubble.
    Q_INVOKABLE void pressNext();
    Q_INVOKABLE void pressSkip();

signals:
    void accepted();
    void skipped();
    void disapeared();
    void tipChanged();
    void shownChanged();

private:
    std::optional<TipPlacement> placed(const QSizeF &size, double f) const;

    Scheduler &m_scheduler;
    // Scheduled presses and fade ends of an earlier tutorial carry an older generation.
    quint64 m_generation = 0;
    QRectF m_hole;
    TipRoom m_room;
    QString m_header = QStringLiteral("Pomoc");
    QString m_text = QStringLiteral("Przykładowy tekst");
    QString m_counter = QStringLiteral("1/10");
    QString m_placement = QStringLiteral("TOP");
    double m_bodyWidth = 300;
    bool m_shown = false;
    bool m_arrowVisible = true;
    QList<QRectF> m_pass;
};

} // namespace plunio
