/*
 * Setting a source reads, checks and builds the animation before the setter returns, then resolves
 * the two markers into the range to play. While the item is playing, Ready and shown, a timer
 * turns elapsed time into a position in that range. Playback may be requested before a file is
 * loaded: the state is kept, and ticking starts once the status turns Ready.
 */
#pragma once

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace rlottie {
class Animation;
}

class XLottieAnimationPrivate;

// An item that plays a Lottie animation file. Loading and timing run on the GUI thread;
// the render node draws the frame at `position` on the window's render thread. Nothing
// ticks while nothing shows the item, and the window renders only when the frame to
// show changes.
class XLottieAnimation : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LottieAnimation)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool autoRewind READ autoRewind WRITE setAutoRewind NOTIFY autoRewindChanged)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(PlaybackState playbackState READ playbackState NOTIFY playbackStateChanged)
    Q_PROPERTY(PlaybackDirection playbackDirection READ playbackDirection WRITE setPlaybackDirection
                   NOTIFY playbackDirectionChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(int loops READ loops WRITE setLoops NOTIFY loopCountChanged)
    Q_PROPERTY(double frameRate READ frameRate WRITE setFrameRate RESET resetFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(double playbackRate READ playbackRate WRITE setPlaybackRate NOTIFY playbackRateChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(QVariant startMarker READ startMarker WRITE setStartMarker NOTIFY startMarkerChanged)
    Q_PROPERTY(QVariant endMarker READ endMarker WRITE setEndMarker NOTIFY endMarkerChanged)

public:
    enum Status { Null = 0, Loading = 1, Ready = 2, Error = 3 };
    Q_ENUM(Status)
    enum PlaybackState { StoppedState = 0, PlayingState = 1, PausedState = 2 };
    Q_ENUM(PlaybackState)
    enum PlaybackDirection { Forward = 1, Reverse = -1 };
    Q_ENUM(PlaybackDirection)
    enum LoopCount { Infinite = -1 };
    Q_ENUM(LoopCount)
    enum FillMode { Stretch = 0, PreserveAspectFit = 1, PreserveAspectCrop = 2 };
    Q_ENUM(FillMode)

    explicit XLottieAnimation(QQuickItem *parent = nullptr);
    // Defined in the source file, where the private class is complete, as unique_ptr needs that to
    // delete it.
    ~XLottieAnimation() override;

    bool isRunning() const;
    void setRunning(bool running);
    bool autoRewind() const;
    void setAutoRewind(bool autoRewind);
    QUrl source() const;
    // An unreadable file sets Error but leaves `source` at the previous URL; an empty URL sets
    // Null and keeps it too.
    void setSource(const QUrl &source);
    Status status() const;
    PlaybackState playbackState() const;
    PlaybackDirection playbackDirection() const;
    void setPlaybackDirection(PlaybackDirection direction);
    FillMode fillMode() const;
    void setFillMode(FillMode fillMode);
    int loops() const;
    // Counts down as passes end: 3 becomes 2, then 1, and the pass at 1 (or 0) finishes playback.
    void setLoops(int loops);
    double frameRate() const;
    // Zero follows the file's rate. The tick is 1000 / rate in whole milliseconds, at least 5: a
    // rate of 60 gives 16.
    void setFrameRate(double frameRate);
    void resetFrameRate();
    double playbackRate() const;
    void setPlaybackRate(double playbackRate);
    qint64 duration() const;
    qint64 position() const;
    QVariant startMarker() const;
    // Takes a marker name or milliseconds; anything else means 0. Before Ready it is only stored,
    // and loading resolves it.
    void setStartMarker(const QVariant &marker);
    QVariant endMarker() const;
    void setEndMarker(const QVariant &marker);

    // The loaded animation, shared with the render node that draws it.
    std::shared_ptr<rlottie::Animation> animation() const;

    Q_INVOKABLE qint64 marker(const QString &name, qint64 def = 0) const;
    // Ignored unless Ready; clamped to the marker range.
    Q_INVOKABLE void seek(qint64 ms);
    // Rewinds to the start, or to the end in reverse, whereas play() continues from the current
    // position.
    Q_INVOKABLE void start();
    Q_INVOKABLE void play();
    // Leaves `running` true; only stop() clears it.
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void runningChanged();
    void autoRewindChanged();
    void sourceChanged();
    void statusChanged();
    void playbackStateChanged();
    void playbackDirectionChanged();
    void fillModeChanged();
    void loopCountChanged();
    void frameRateChanged();
    void playbackRateChanged();
    void durationChanged();
    void positionChanged();
    void startMarkerChanged();
    void endMarkerChanged();
    void finished();
    // Carries the count before it drops: 3 loops report 3, 2, 1; endless play reports -1.
    void loopFinished(int currentLoop);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    // Returns no node until an animation has been built.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    friend class XLottieAnimationPrivate;
    std::unique_ptr<XLottieAnimationPrivate> d;
};
