/*
 * Stores layout rules as properties and answers with a placement through measure(). A rule is
 * either a plain value with a default or an optional that can be reset. The getter of an unset
 * optional returns a substitute: 0 for a size, -1 for a limit and the shared margin for a side.
 * The policy is a single int of combined flags, where some meanings arise only from two flags
 * together.
 */
#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqml.h>

#include <optional>

class XUISpecAttached;
class XUISpecLayout;
class XUnit;

// The layout rules of one XUISpecLayout: how the designed scene (virtualWidth by
// virtualHeight units) is sized, limited, aligned and kept inside margins. Changes that
// only move or resize the content request a polish of the layout; changes that alter
// what a unit is worth go through the unit first. Sizes and margins are in virtual units,
// the frame (the space the unit measured) in logical pixels.
class MOVREL_EXPORT XUISpec : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("XUnit.h")
    Q_MOC_INCLUDE("XUISpecAttached.h")
    QML_ATTACHED(XUISpecAttached)
    Q_PROPERTY(XUnit *unit READ unit CONSTANT)
    Q_PROPERTY(int policy READ policy WRITE setPolicy NOTIFY policyChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(qreal virtualWidth READ virtualWidth WRITE setVirtualWidth NOTIFY virtualWidthChanged)
    Q_PROPERTY(qreal virtualHeight READ virtualHeight WRITE setVirtualHeight NOTIFY virtualHeightChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth RESET resetWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight RESET resetHeight NOTIFY heightChanged)
    Q_PROPERTY(qreal minimumWidth READ minimumWidth WRITE setMinimumWidth RESET resetMinimumWidth NOTIFY minimumWidthChanged)
    Q_PROPERTY(qreal minimumHeight READ minimumHeight WRITE setMinimumHeight RESET resetMinimumHeight NOTIFY minimumHeightChanged)
    Q_PROPERTY(qreal maximumWidth READ maximumWidth WRITE setMaximumWidth RESET resetMaximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(qreal maximumHeight READ maximumHeight WRITE setMaximumHeight RESET resetMaximumHeight NOTIFY maximumHeightChanged)
    Q_PROPERTY(qreal margins READ margins WRITE setMargins RESET resetMargins NOTIFY marginsChanged)
    Q_PROPERTY(qreal leftMargin READ leftMargin WRITE setLeftMargin RESET resetLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(qreal topMargin READ topMargin WRITE setTopMargin RESET resetTopMargin NOTIFY topMarginChanged)
    Q_PROPERTY(qreal rightMargin READ rightMargin WRITE setRightMargin RESET resetRightMargin NOTIFY rightMarginChanged)
    Q_PROPERTY(qreal bottomMargin READ bottomMargin WRITE setBottomMargin RESET resetBottomMargin NOTIFY bottomMarginChanged)

public:
    // The values are bits to be combined, with horizontal alignment in the low bits and vertical
    // alignment from 32 on. A new flag needs a free bit, and one placed inside an alignment mask
    // below would count as alignment.
    enum Policy {
        AlignNone = 0,
        AlignLeft = 1,
        AlignRight = 2,
        AlignHCenter = 4,
        AlignTop = 32,
        AlignBottom = 64,
        AlignVCenter = 128,
        AlignCenter = AlignHCenter | AlignVCenter,
        // Filling has no bit of its own: it is both edges at once, 1 | 2 = 3. Adding AlignRight to
        // a policy that holds AlignLeft therefore turns it into a fill rather than moving the
        // content.
        FillWidth = AlignLeft | AlignRight,
        FillHeight = AlignTop | AlignBottom,
        FillSize = FillWidth | FillHeight,
        FollowParent = 256,
        // These flags take precedence over filling on the same axis, but not over a fixed width or
        // height.
        FollowContentWidth = 512,
        FollowContentHeight = 1024,
        FollowContentSize = FollowContentWidth | FollowContentHeight,
        // This flag changes only the space that content is compared with before the margins give
        // way; margins count for an aligned axis without it too.
        FollowMargins = 2048,
        // measure() does not read the flags from here to ClearSpace, so they have no effect on the
        // placement it computes.
        MovableX = 4096,
        MovableY = 8192,
        Movable = MovableX | MovableY,
        ClearInset = 16384,
        ClearPadding = 32768,
        ClearSpace = ClearInset | ClearPadding,
    };
    Q_ENUM(Policy)

    // The parts of the policy that say whether an axis is aligned at all; FollowParent
    // shares the vertical mask on purpose, so a layout that follows its parent is placed.
    static constexpr int HorizontalAlignmentMask = 31;
    // 480 is 32 + 64 + 128 + 256, that is the three vertical flags and FollowParent.
    static constexpr int VerticalAlignmentMask = 480;

    explicit XUISpec(XUISpecLayout *layout);

    XUISpecLayout *layout() const { return m_layout; }
    XUnit *unit() const { return m_unit; }

    int policy() const { return m_policy; }
    // All the given flags must be set. For a policy of AlignLeft, hasPolicy(FillWidth) compares 1
    // & 3 = 1 with 3 and is false.
    bool hasPolicy(int flags) const { return (m_policy & flags) == flags; }
    bool isActive() const { return m_active; }
    qreal virtualWidth() const { return m_virtualWidth; }
    qreal virtualHeight() const { return m_virtualHeight; }
    // The frame has no Q_PROPERTY, so it is set from C++ and not from QML bindings.
    qreal frameWidth() const { return m_frameWidth; }
    qreal frameHeight() const { return m_frameHeight; }
    // A result of 0 may mean unset or really 0; code that must tell them apart has to look at the
    // optional, as contentExtent() does.
    qreal width() const { return m_width.value_or(0); }
    qreal height() const { return m_height.value_or(0); }
    // Here -1 tells the reader that there is no limit; the measurement itself checks whether the
    // optional is set.
    qreal minimumWidth() const { return m_minimumWidth.value_or(-1); }
    qreal minimumHeight() const { return m_minimumHeight.value_or(-1); }
    qreal maximumWidth() const { return m_maximumWidth.value_or(-1); }
    qreal maximumHeight() const { return m_maximumHeight.value_or(-1); }
    qreal margins() const { return m_margins; }
    // A side's own value wins over the shared margin, even when it is 0.
    qreal leftMargin() const { return m_leftMargin.value_or(m_margins); }
    qreal topMargin() const { return m_topMargin.value_or(m_margins); }
    qreal rightMargin() const { return m_rightMargin.value_or(m_margins); }
    qreal bottomMargin() const { return m_bottomMargin.value_or(m_margins); }

    void setPolicy(int policy);
    void setActive(bool active);
    void setVirtualWidth(qreal width);
    void setVirtualHeight(qreal height);
    void setFrameWidth(qreal width);
    void setFrameHeight(qreal height);
    void setWidth(qreal width);
    void resetWidth();
    void setHeight(qreal height);
    void resetHeight();
    void setMinimumWidth(qreal width);
    void resetMinimumWidth();
    void setMinimumHeight(qreal height);
    void resetMinimumHeight();
    void setMaximumWidth(qreal width);
    void resetMaximumWidth();
    void setMaximumHeight(qreal height);
    void resetMaximumHeight();
    void setMargins(qreal margins);
    // Only the shared margin goes back to 0; sides with a value of their own keep it.
    void resetMargins() { setMargins(0); }
    void setLeftMargin(qreal margin);
    void resetLeftMargin();
    void setTopMargin(qreal margin);
    void resetTopMargin();
    void setRightMargin(qreal margin);
    void resetRightMargin();
    void setBottomMargin(qreal margin);
    void resetBottomMargin();

    // Where the layout goes and how its content is scaled: frame in pixels, content in
    // virtual units, scale from content to frame. False (outputs untouched) when the
    // layout rules are switched off or the unit holds no usable value.
    bool measure(QRectF &frame, QRectF &content, qreal &scale) const;

    // The QML engine calls this through QML_ATTACHED when an object first uses the attached
    // properties.
    static XUISpecAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void policyChanged();
    void activeChanged();
    void virtualWidthChanged();
    void virtualHeightChanged();
    void frameWidthChanged();
    void frameHeightChanged();
    void widthChanged();
    void heightChanged();
    void minimumWidthChanged();
    void minimumHeightChanged();
    void maximumWidthChanged();
    void maximumHeightChanged();
    void marginsChanged();
    void leftMarginChanged();
    void topMarginChanged();
    void rightMarginChanged();
    void bottomMarginChanged();

private:
    using Signal = void (XUISpec::*)();
    void polishLayout();
    void updateUnit();
    // The follow-up runs after the signal and only if the value really changed.
    void assign(qreal &member, qreal value, Signal changed, void (XUISpec::*followUp)());
    void assignOptional(std::optional<qreal> &member, qreal value, Signal changed);
    void resetOptional(std::optional<qreal> &member, Signal changed);
    // The available space is passed in pixels, while the other extents and the result are in
    // virtual units.
    qreal contentExtent(const std::optional<qreal> &fixed, int fill, int followContent,
                        qreal available, qreal childrenExtent,
                        const std::optional<qreal> &minimum, const std::optional<qreal> &maximum) const;

    XUISpecLayout *const m_layout;
    // Members are initialised in the order of declaration, so the unit is constructed before the
    // members below have their values; its constructor must not read them through the spec.
    XUnit *const m_unit;
    // By default the content is centred on both axes and takes the size of its children.
    int m_policy = AlignCenter | FollowContentSize;
    bool m_active = true;
    qreal m_virtualWidth = 1920;
    qreal m_virtualHeight = 1080;
    qreal m_frameWidth = 1920;
    qreal m_frameHeight = 1080;
    // An empty optional means that the rule is not set, which differs from any number, including
    // 0.
    std::optional<qreal> m_width;
    std::optional<qreal> m_height;
    std::optional<qreal> m_minimumWidth;
    std::optional<qreal> m_minimumHeight;
    std::optional<qreal> m_maximumWidth;
    std::optional<qreal> m_maximumHeight;
    qreal m_margins = 0;
    // With m_margins at 20 and only the left side set to 0, the left margin is 0 and the other
    // three are 20.
    std::optional<qreal> m_leftMargin;
    std::optional<qreal> m_topMargin;
    std::optional<qreal> m_rightMargin;
    std::optional<qreal> m_bottomMargin;
};
