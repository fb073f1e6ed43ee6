/*
 * Computes where a layout goes and how its content is scaled, from a policy, optional sizes and
 * limits, margins and a frame. Setters store a changed value, emit its signal and then either
 * request a polish or update the unit. measure() does the arithmetic: it turns the margins into
 * pixels, finds the content size in virtual units, lets oversized content push into the margins
 * and places each axis on its own. Dividing by dp turns virtual units into pixels, and multiplying
 * by it turns pixels into virtual units.
 */
#include "XUISpec.h"

#include "XUISpecAttached.h"
#include "XUISpecLayout.h"
#include "XUnit.h"

#include <QtMath>

namespace {

// One axis of the placement: the alignment after reading both edge flags as centring.
enum class Edge { None, Start, End, Centre };

// FillWidth and FillHeight consist of both edge flags, so a filled axis comes out as centred. A
// single edge flag wins over the centre flag.
Edge axisAlignment(int policy, int start, int end, int centre)
{
    const bool atStart = policy & start;
    const bool atEnd = policy & end;
    if (atStart && atEnd)
        return Edge::Centre;
    if (atStart)
        return Edge::Start;
    if (atEnd)
        return Edge::End;
    return (policy & centre) ? Edge::Centre : Edge::None;
}

// Content larger than the reference space eats into the margins: the margin on the side
// the content is not aligned to gives first (and never below 0), the other takes the rest
// and may go negative so the content keeps its place against its own edge.
void yieldMargins(Edge edge, qreal overflow, qreal &startMargin, qreal &endMargin)
{
    if (overflow <= 0)
        return;
    const bool startFirst = edge == Edge::End;
    qreal &first = startFirst ? startMargin : endMargin;
    qreal &rest = startFirst ? endMargin : startMargin;
    // With margins of 10 and 20 and an overflow of 30, a start-aligned axis takes 20 from the end
    // and 10 from the start, which leaves 0 and 0. A centred axis has a limit of 15, takes 15 from
    // each and leaves -5 and 5.
    const qreal limit = (edge == Edge::Start || edge == Edge::End) ? overflow : overflow / 2;
    const qreal given = qMin(limit, qMax<qreal>(first, 0));
    // Together the two margins shrink by exactly the overflow, so the space between them grows by
    // the same amount.
    first -= given;
    rest -= overflow - given;
}

qreal axisPosition(Edge edge, qreal startMargin, qreal endMargin, qreal frame, qreal size)
{
    // With a frame of 100, margins of 10 and 20 and a size of 50, the available space is 70: Start
    // gives 10, End gives 30 and Centre gives 20.
    const qreal available = frame - startMargin - endMargin;
    switch (edge) {
    case Edge::Start:
        return startMargin;
    case Edge::End:
        return startMargin + available - size;
    case Edge::Centre:
        return startMargin + available / 2 - size / 2;
    // An axis without alignment sits at 0 and ignores its margins.
    case Edge::None:
        break;
    }
    return 0;
}

} // namespace

XUISpec::XUISpec(XUISpecLayout *layout)
    : QObject(layout)
    , m_layout(layout)
    , m_unit(new XUnit(this))
{
}

void XUISpec::polishLayout()
{
    // polish() only schedules the work for before the next frame, so several changes in a row lead
    // to one new placement.
    m_layout->polish();
}

void XUISpec::updateUnit()
{
    m_unit->update();
}

void XUISpec::assign(qreal &member, qreal value, Signal changed, void (XUISpec::*followUp)())
{
    if (qFuzzyCompare(member, value))
        return;
    // The member is stored before the signal goes out, so that handlers and the follow-up read the
    // new value.
    member = value;
    Q_EMIT(this->*changed)();
    (this->*followUp)();
}

void XUISpec::assignOptional(std::optional<qreal> &member, qreal value, Signal changed)
{
    // An unset member is assigned even if the value equals what the getter already returns,
    // because from then on it counts as fixed: a width of 0 is not the same as no width.
    if (member && qFuzzyCompare(*member, value))
        return;
    member = value;
    Q_EMIT(this->*changed)();
    polishLayout();
}

void XUISpec::resetOptional(std::optional<qreal> &member, Signal changed)
{
    // Resetting an unset member changes nothing, so neither a signal nor a polish follows.
    if (!member)
        return;
    member.reset();
    Q_EMIT(this->*changed)();
    polishLayout();
}

void XUISpec::setPolicy(int policy)
{
    if (m_policy == policy)
        return;
    m_policy = policy;
    Q_EMIT policyChanged();
    polishLayout();
}

void XUISpec::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    updateUnit();
}

void XUISpec::setVirtualWidth(qreal width) { assign(m_virtualWidth, width, &XUISpec::virtualWidthChanged, &XUISpec::updateUnit); }
void XUISpec::setVirtualHeight(qreal height) { assign(m_virtualHeight, height, &XUISpec::virtualHeightChanged, &XUISpec::updateUnit); }
void XUISpec::setFrameWidth(qreal width) { assign(m_frameWidth, width, &XUISpec::frameWidthChanged, &XUISpec::polishLayout); }
void XUISpec::setFrameHeight(qreal height) { assign(m_frameHeight, height, &XUISpec::frameHeightChanged, &XUISpec::polishLayout); }

void XUISpec::setWidth(qreal width) { assignOptional(m_width, width, &XUISpec::widthChanged); }
void XUISpec::resetWidth() { resetOptional(m_width, &XUISpec::widthChanged); }
void XUISpec::setHeight(qreal height) { assignOptional(m_height, height, &XUISpec::heightChanged); }
void XUISpec::resetHeight() { resetOptional(m_height, &XUISpec::heightChanged); }
void XUISpec::setMinimumWidth(qreal width) { assignOptional(m_minimumWidth, width, &XUISpec::minimumWidthChanged); }
void XUISpec::resetMinimumWidth() { resetOptional(m_minimumWidth, &XUISpec::minimumWidthChanged); }
void XUISpec::setMinimumHeight(qreal height) { assignOptional(m_minimumHeight, height, &XUISpec::minimumHeightChanged); }
void XUISpec::resetMinimumHeight() { resetOptional(m_minimumHeight, &XUISpec::minimumHeightChanged); }
void XUISpec::setMaximumWidth(qreal width) { assignOptional(m_maximumWidth, width, &XUISpec::maximumWidthChanged); }
void XUISpec::resetMaximumWidth() { resetOptional(m_maximumWidth, &XUISpec::maximumWidthChanged); }
void XUISpec::setMaximumHeight(qreal height) { assignOptional(m_maximumHeight, height, &XUISpec::maximumHeightChanged); }
void XUISpec::resetMaximumHeight() { resetOptional(m_maximumHeight, &XUISpec::maximumHeightChanged); }
void XUISpec::setLeftMargin(qreal margin) { assignOptional(m_leftMargin, margin, &XUISpec::leftMarginChanged); }
void XUISpec::resetLeftMargin() { resetOptional(m_leftMargin, &XUISpec::leftMarginChanged); }
void XUISpec::setTopMargin(qreal margin) { assignOptional(m_topMargin, margin, &XUISpec::topMarginChanged); }
void XUISpec::resetTopMargin() { resetOptional(m_topMargin, &XUISpec::topMarginChanged); }
void XUISpec::setRightMargin(qreal margin) { assignOptional(m_rightMargin, margin, &XUISpec::rightMarginChanged); }
void XUISpec::resetRightMargin() { resetOptional(m_rightMargin, &XUISpec::rightMarginChanged); }
void XUISpec::setBottomMargin(qreal margin) { assignOptional(m_bottomMargin, margin, &XUISpec::bottomMarginChanged); }
void XUISpec::resetBottomMargin() { resetOptional(m_bottomMargin, &XUISpec::bottomMarginChanged); }

void XUISpec::setMargins(qreal margins)
{
    if (qFuzzyCompare(m_margins, margins))
        return;
    m_margins = margins;
    Q_EMIT marginsChanged();
    // Sides without a value of their own read the shared margin, so they changed too.
    const std::pair<const std::optional<qreal> *, Signal> sides[] = {
        {&m_leftMargin, &XUISpec::leftMarginChanged},
        {&m_rightMargin, &XUISpec::rightMarginChanged},
        {&m_topMargin, &XUISpec::topMarginChanged},
        {&m_bottomMargin, &XUISpec::bottomMarginChanged},
    };
    for (const auto &[side, changed] : sides) {
        if (!*side)
            Q_EMIT(this->*changed)();
    }
    polishLayout();
}

// The result is in virtual units. A fixed size wins over filling, and a follow-content flag
// switches filling off, which leaves the extent of the children.
qreal XUISpec::contentExtent(const std::optional<qreal> &fixed, int fill, int followContent,
                             qreal available, qreal childrenExtent,
                             const std::optional<qreal> &minimum, const std::optional<qreal> &maximum) const
{
    // With dp 2 and 500 available pixels a filled axis gives 1000 units; a maximum of 800 cuts
    // that to 800, and a minimum of 900 raises it to 900.
    qreal extent = childrenExtent;
    if (fixed)
        extent = *fixed;
    else if (hasPolicy(fill) && !hasPolicy(followContent))
        extent = m_unit->dp() * available;
    if (maximum && extent >= *maximum)
        extent = *maximum;
    // The minimum is applied last so that it wins over a smaller maximum.
    if (minimum)
        extent = qMax(extent, *minimum);
    return extent;
}

bool XUISpec::measure(QRectF &frame, QRectF &content, qreal &scale) const
{
    // The test below is written as !(dp > 0) rather than dp <= 0, so that NaN is turned away as
    // well.
    const qreal dp = m_unit->dp();
    // A virtual size of 0 or below gives no usable unit; pixels cannot be derived from it.
    if (!m_active || !(dp > 0))
        return false;

    qreal left = leftMargin() / dp;
    qreal top = topMargin() / dp;
    qreal right = rightMargin() / dp;
    qreal bottom = bottomMargin() / dp;
    // The available space is taken from the margins as set, before yieldMargins() changes them, so
    // a filled axis is sized by the original margins.
    const qreal availableWidth = m_frameWidth - left - right;
    const qreal availableHeight = m_frameHeight - top - bottom;

    // The rectangle is in the content item's own coordinates, so the scale applied to that item
    // does not feed back into the measurement. Only its size is used, not its position.
    const QRectF children = m_layout->contentItem()->childrenRect();
    const qreal w = contentExtent(m_width, FillWidth, FollowContentWidth, availableWidth,
                                  children.width(), m_minimumWidth, m_maximumWidth);
    const qreal h = contentExtent(m_height, FillHeight, FollowContentHeight, availableHeight,
                                  children.height(), m_minimumHeight, m_maximumHeight);

    const Edge horizontal = axisAlignment(m_policy, AlignLeft, AlignRight, AlignHCenter);
    const Edge vertical = axisAlignment(m_policy, AlignTop, AlignBottom, AlignVCenter);

    // With dp 2, a width of 400 units covers 200 pixels. The content then starts at -100, and
    // scaling it by 0.5 about its centre at 100 makes it span 0 to 200.
    const qreal scaledWidth = w / dp;
    const qreal scaledHeight = h / dp;
    // FollowMargins makes the margins yield sooner. With a frame of 1000, margins of 100 on both
    // sides and content of 900 pixels, the overflow is -100 without the flag and the margins stay;
    // with it, the overflow is 100.
    const bool insideMargins = hasPolicy(FollowMargins);
    yieldMargins(horizontal, scaledWidth - (insideMargins ? availableWidth : m_frameWidth), left, right);
    yieldMargins(vertical, scaledHeight - (insideMargins ? availableHeight : m_frameHeight), top, bottom);

    frame = QRectF(axisPosition(horizontal, left, right, m_frameWidth, scaledWidth),
                   axisPosition(vertical, top, bottom, m_frameHeight, scaledHeight),
                   scaledWidth, scaledHeight);
    // The content item keeps its virtual size and is scaled about its centre, so it is
    // shifted by half the difference to cover the frame exactly.
    content = QRectF(scaledWidth / 2 - w / 2, scaledHeight / 2 - h / 2, w, h);
    // Frame over content is 1/dp on both axes; taking it from dp also serves empty content.
    scale = 1 / dp;
    return true;
}

XUISpecAttached *XUISpec::qmlAttachedProperties(QObject *object)
{
    // The attachee becomes the parent of the new object, which is therefore deleted with it.
    return new XUISpecAttached(object);
}
