#include "XLottieAnimation.h"

#include "PX.h"
#include "XLottieContext.h"
#include "XLottieFileReader.h"
#include "XLottieJson.h"
#include "XLottieLogger.h"
#include "XLottiePass.h"
#include "XLottieRendererNode.h"
#include "XUrlResourceProvider.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <rlottie.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The position before the first tick: the rewind point of the playing direction.
constexpr qint64 Unset = std::numeric_limits<qint64>::min();
constexpr int DefaultInterval = 1000 / 30;
constexpr int MinimumInterval = 5;
// A rate that is not a number or endless would stop the clock or run it out of range;
// far beyond any use, a pass would take less than a tick.
constexpr double MinimumPlaybackRate = 0.1;
constexpr double MaximumPlaybackRate = 100;
// Animation files are outside input: files whose timing or canvas make no sense are
// refused after parsing, so the clock never divides by a zero length and no renderer
// works on an absurd canvas.
constexpr double MaxDurationMs = 9007199254740992.0; // 2^53: still exact as a whole number
constexpr size_t MaxCanvasSide = 16384;

bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

bool isZero(double value)
{
    return std::abs(value) <= 1e-12;
}

// The length as the file format defines it: every frame lasts 1 / frame rate. (The
// renderer's own figure ends at the start of the last frame.)
double durationMs(const rlottie::Animation &animation)
{
    return static_cast<double>(animation.totalFrame()) / animation.frameRate() * 1000;
}

bool hasSaneTiming(const rlottie::Animation &animation)
{
    size_t width = 0;
    size_t height = 0;
    animation.size(width, height);
    const double ms = durationMs(animation);
    return std::isfinite(animation.frameRate()) && animation.frameRate() > 0 && animation.totalFrame() > 0
        && std::isfinite(ms) && ms >= 1 && ms < MaxDurationMs && width > 0
        && height > 0 && width <= MaxCanvasSide && height <= MaxCanvasSide;
}

} // namespace

// Tells when the element's window is shown, hidden, exposed or covered up: the window
// says whether it is exposed only through events.
class XLottieWindowWatch : public QObject
{
public:
    explicit XLottieWindowWatch(std::function<void()> changed)
        : m_changed(std::move(changed))
    {
    }

    void watch(QQuickWindow *window)
    {
        if (m_window) {
            m_window->removeEventFilter(this);
            disconnect(m_window, nullptr, this, nullptr);
        }
        m_window = window;
        if (!window)
            return;
        window->installEventFilter(this);
        connect(window, &QWindow::visibleChanged, this, [this] { m_changed(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose)
            m_changed();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_changed;
    QPointer<QQuickWindow> m_window;
};

class XLottieAnimationPrivate
{
public:
    explicit XLottieAnimationPrivate(XLottieAnimation *item);

    qint64 shownPosition() const;
    void setPosition(qint64 position);
    void setStatus(XLottieAnimation::Status status);
    void setRunningFlag(bool running);
    void setPlaybackState(XLottieAnimation::PlaybackState state);
    bool isShown() const;
    bool canTick() const;
    void restartTick();
    void followVisibility();
    void startTickSoon();
    void tickAt(double rate);
    void tick();
    void load(const QUrl &url);
    // The renderer's animation of the file's bytes, or none with the reason logged.
    std::shared_ptr<rlottie::Animation> build(const QByteArray &bytes) const;
    void adopt(std::shared_ptr<rlottie::Animation> built);
    qint64 markerPosition(const QVariant &marker, qint64 def) const;
    double effectiveFrameRate() const;

    XLottieAnimation *const q;
    XLottieContext *const context = XLottieContext::instance();
    std::shared_ptr<rlottie::Animation> animation;
    // Kept as long as the animation, so other elements playing the file share it.
    QSharedPointer<XUrlResourceProvider> provider;
    QUrl source;
    XLottieAnimation::Status status = XLottieAnimation::Null;
    XLottieAnimation::PlaybackState playbackState = XLottieAnimation::StoppedState;
    bool running = false;
    bool autoRewind = false;
    double frameRate = 0;
    double animationFrameRate = 30;
    double playbackRate = 1.0;
    int loops = XLottieAnimation::Infinite;
    XLottieAnimation::PlaybackDirection direction = XLottieAnimation::Forward;
    XLottieAnimation::FillMode fillMode = XLottieAnimation::PreserveAspectFit;
    QMap<QString, qint64> markers;
    qint64 duration = 0;
    qint64 position = Unset;
    QVariant startMarker;
    QVariant endMarker;
    qint64 startPosition = 0;
    qint64 endPosition = 0;
    QTimer timer;
    QElapsedTimer elapsed;
    XLottieWindowWatch windowWatch{[this] { followVisibility(); }};
    // Offset from startPosition where the clock was last based; Unset bases it anew.
    qint64 baseOffset = Unset;
};

XLottieAnimationPrivate::XLottieAnimationPrivate(XLottieAnimation *item)
    : q(item)
{
    // A child of the element, so what drives the frames can be seen from outside.
    timer.setParent(q);
    timer.setInterval(DefaultInterval);
    QObject::connect(&timer, &QTimer::timeout, q, [this] { tick(); });
}

qint64 XLottieAnimationPrivate::shownPosition() const
{
    if (position != Unset)
        return position;
    return direction == XLottieAnimation::Forward ? startPosition : endPosition;
}

void XLottieAnimationPrivate::setPosition(qint64 newPosition)
{
    const qint64 before = shownPosition();
    position = newPosition;
    const qint64 after = shownPosition();
    if (after == before)
        return;
    // A frame lasts much longer than a tick for a slow animation (a second for the
    // floating countdown's ring): the window renders only for another frame.
    const bool newFrame = !animation
        || XLottieRendererNode::frameAt(*animation, before) != XLottieRendererNode::frameAt(*animation, after);
    Q_EMIT q->positionChanged();
    if (newFrame)
        q->update();
}

void XLottieAnimationPrivate::setStatus(XLottieAnimation::Status newStatus)
{
    if (status != newStatus) {
        status = newStatus;
        Q_EMIT q->statusChanged();
    }
    restartTick();
}

void XLottieAnimationPrivate::setRunningFlag(bool newRunning)
{
    if (running == newRunning)
        return;
    running = newRunning;
    Q_EMIT q->runningChanged();
}

void XLottieAnimationPrivate::setPlaybackState(XLottieAnimation::PlaybackState state)
{
    if (playbackState == state)
        return;
    playbackState = state;
    Q_EMIT q->playbackStateChanged();
}

bool XLottieAnimationPrivate::isShown() const
{
    const QQuickWindow *window = q->window();
    return q->isVisible() && window && window->isVisible() && window->isExposed();
}

bool XLottieAnimationPrivate::canTick() const
{
    return playbackState == XLottieAnimation::PlayingState && status == XLottieAnimation::Ready && isShown();
}

void XLottieAnimationPrivate::restartTick()
{
    if (playbackState != XLottieAnimation::PlayingState || status != XLottieAnimation::Ready) {
        timer.stop();
        return;
    }
    // Played while nothing shows it, the element starts from here when it shows.
    baseOffset = Unset;
    if (timer.isActive() && canTick()) {
        timer.start();
        return;
    }
    timer.stop();
    startTickSoon();
}

void XLottieAnimationPrivate::followVisibility()
{
    // Hidden, the clock keeps its base, so that shown again the element is where the
    // time that passed has taken it.
    if (!canTick())
        timer.stop();
    else if (!timer.isActive())
        startTickSoon();
}

void XLottieAnimationPrivate::startTickSoon()
{
    // Deferred so that a caller setting several properties in a row sees one first frame,
    // and no signal of a tick reaches QML from inside a change of the item or its window;
    // by then the element may have been stopped or hidden again.
    QTimer::singleShot(0, q, [this] {
        if (!canTick() || timer.isActive())
            return;
        timer.start();
        tick();
    });
}

void XLottieAnimationPrivate::tickAt(double rate)
{
    const int interval = std::max(static_cast<int>(1000 / rate), MinimumInterval);
    // A new interval restarts an active timer, which would put the next frame off for
    // nothing when the interval stays.
    if (timer.interval() != interval)
        timer.setInterval(interval);
}

void XLottieAnimationPrivate::tick()
{
    const qint64 range = endPosition - startPosition;
    if (range <= 0)
        return;
    const int dir = direction;
    qint64 travelled = 0;
    if (baseOffset == Unset) {
        baseOffset = shownPosition() - startPosition;
        elapsed.restart();
        travelled = baseOffset;
    } else {
        travelled = baseOffset + static_cast<qint64>(static_cast<double>(elapsed.elapsed()) * playbackRate) * dir;
    }

    const XLottiePass pass = XLottiePass::at(travelled, range, dir);
    // A range reaching past the animation's end plays it round again, but the end
    // itself, where reverse playback begins, is the last frame and not the first.
    const qint64 next = startPosition + pass.offset == duration ? duration : (startPosition + pass.offset) % duration;

    if (!pass.ended) {
        setPosition(next);
        return;
    }
    Q_EMIT q->loopFinished(loops == 0 ? 1 : loops);
    if (static_cast<unsigned>(loops) <= 1) {
        q->stop();
        if (!autoRewind)
            setPosition(dir > 0 ? endPosition : startPosition);
        Q_EMIT q->finished();
        return;
    }
    // The time beyond the end of the pass carries into the next one.
    baseOffset = next - startPosition;
    elapsed.restart();
    setPosition(next);
    if (loops != XLottieAnimation::Infinite) {
        --loops;
        Q_EMIT q->loopCountChanged();
    }
}

void XLottieAnimationPrivate::load(const QUrl &url)
{
    if (url.isEmpty()) {
        setStatus(XLottieAnimation::Null);
        return;
    }
    const QString path = PX::resolveLocalFile(url);
    if (path.isEmpty()) {
        qWarning() << "[FAIL] can't load non-local lottie file:" << url;
        setStatus(XLottieAnimation::Error);
        return;
    }
    QByteArray bytes;
    if (XLottieFileReader().read(path, bytes) != XLottieFileReader::Result::Read || bytes.isEmpty()) {
        qWarning() << "[FAIL] can't load lottie from:" << path;
        setStatus(XLottieAnimation::Error);
        return;
    }
    if (url != source) {
        source = url;
        Q_EMIT q->sourceChanged();
    }
    setStatus(XLottieAnimation::Loading);

    provider = context->resourceProvider(url);
    const std::shared_ptr<rlottie::Animation> built = build(bytes);
    animation = built;
    if (!built) {
        qWarning() << "[FAIL] can't parse lottie animation";
        setStatus(XLottieAnimation::Error);
        return;
    }
    adopt(built);
}

std::shared_ptr<rlottie::Animation> XLottieAnimationPrivate::build(const QByteArray &bytes) const
{
    const XLottieLogger &logger = context->logger();
    if (const qsizetype deep = XLottieJson::tooDeepAt(bytes); deep >= 0) {
        logger.log(XLottieLogger::Level::Error,
                   QStringLiteral("nested deeper than %1 levels").arg(XLottieJson::MaxNesting),
                   XLottieJson::fragmentAt(bytes, deep));
        return nullptr;
    }
    if (const qsizetype ambiguous = XLottieJson::ambiguousAt(bytes); ambiguous >= 0) {
        logger.log(XLottieLogger::Level::Error, QStringLiteral("repeated member or NUL character"),
                   XLottieJson::fragmentAt(bytes, ambiguous));
        return nullptr;
    }
    // Only a document this parser reads is handed over, so that what is checked here is
    // what the renderer builds.
    QJsonParseError parseError{};
    const QJsonObject document = QJsonDocument::fromJson(bytes, &parseError).object();
    if (parseError.error != QJsonParseError::NoError) {
        logger.log(XLottieLogger::Level::Error, parseError.errorString(),
                   XLottieJson::fragmentAt(bytes, parseError.offset));
        return nullptr;
    }
    if (const auto problem = XLottieJson::precompositionProblem(document)) {
        logger.log(XLottieLogger::Level::Error, problem->message, problem->json);
        return nullptr;
    }
    XLottieJson::reportSkippedContent(document, logger);
    // Without a folder the renderer never reads a file of its own: every image comes
    // through the provider.
    const QByteArray text = XLottieJson::rewriteAssets(
        bytes, [this](const QJsonObject &asset) { return provider->embeddedImage(asset); });
    std::shared_ptr<rlottie::Animation> built =
        rlottie::Animation::loadFromData(text.toStdString(), std::string(), std::string(), false);
    if (!built) {
        logger.log(XLottieLogger::Level::Error, QStringLiteral("not an animation"), XLottieJson::header(document));
        return nullptr;
    }
    if (!hasSaneTiming(*built)) {
        logger.log(XLottieLogger::Level::Error, QStringLiteral("frame rate, length or canvas out of range"),
                   XLottieJson::header(document));
        return nullptr;
    }
    return built;
}

void XLottieAnimationPrivate::adopt(std::shared_ptr<rlottie::Animation> built)
{
    const double shownRate = effectiveFrameRate();
    animationFrameRate = built->frameRate();
    // The tick interval keeps following the rate that was set; only the value read changes.
    if (!fuzzyEqual(shownRate, effectiveFrameRate()))
        Q_EMIT q->frameRateChanged();

    size_t width = 0;
    size_t height = 0;
    built->size(width, height);
    q->setImplicitSize(static_cast<qreal>(width), static_cast<qreal>(height));

    const auto newDuration = static_cast<qint64>(durationMs(*built));
    if (newDuration != duration) {
        duration = newDuration;
        Q_EMIT q->durationChanged();
    }

    markers.clear();
    const double firstFrame = static_cast<double>(built->frameAtPos(0));
    const auto frames = static_cast<float>(built->totalFrame());
    for (const auto &[name, startFrame, endFrame] : built->markers()) {
        Q_UNUSED(endFrame)
        const float fraction = static_cast<float>(startFrame - firstFrame) / frames;
        markers.insert(QString::fromStdString(name), static_cast<qint64>(fraction * static_cast<float>(duration)));
    }
    startPosition = markerPosition(startMarker, 0);
    endPosition = markerPosition(endMarker, duration);
    setStatus(XLottieAnimation::Ready);
    q->update();
}

qint64 XLottieAnimationPrivate::markerPosition(const QVariant &marker, qint64 def) const
{
    if (!marker.isValid())
        return def;
    const auto found = markers.constFind(marker.toString());
    if (found != markers.constEnd())
        return found.value();
    bool isNumber = false;
    const double ms = marker.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(ms) || std::abs(ms) >= MaxDurationMs)
        return def;
    return static_cast<qint64>(ms);
}

double XLottieAnimationPrivate::effectiveFrameRate() const
{
    return isZero(frameRate) ? animationFrameRate : frameRate;
}

XLottieAnimation::XLottieAnimation(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<XLottieAnimationPrivate>(this))
{
    setFlag(ItemHasContents);
}

XLottieAnimation::~XLottieAnimation() = default;

bool XLottieAnimation::isRunning() const
{
    return d->running;
}

void XLottieAnimation::setRunning(bool running)
{
    if (running == d->running)
        return;
    if (running)
        start();
    else
        stop();
}

bool XLottieAnimation::autoRewind() const
{
    return d->autoRewind;
}

void XLottieAnimation::setAutoRewind(bool autoRewind)
{
    if (autoRewind == d->autoRewind)
        return;
    d->autoRewind = autoRewind;
    Q_EMIT autoRewindChanged();
    if (autoRewind && d->playbackState == StoppedState)
        d->setPosition(Unset);
}

QUrl XLottieAnimation::source() const
{
    return d->source;
}

void XLottieAnimation::setSource(const QUrl &source)
{
    // After the source was cleared the element shows nothing, so setting the previous
    // file again must load it rather than be taken for "no change".
    if (source == d->source && d->status != Null)
        return;
    d->load(source);
}

XLottieAnimation::Status XLottieAnimation::status() const
{
    return d->status;
}

XLottieAnimation::PlaybackState XLottieAnimation::playbackState() const
{
    return d->playbackState;
}

XLottieAnimation::PlaybackDirection XLottieAnimation::playbackDirection() const
{
    return d->direction;
}

void XLottieAnimation::setPlaybackDirection(PlaybackDirection direction)
{
    if (direction == d->direction)
        return;
    d->direction = direction;
    Q_EMIT playbackDirectionChanged();
}

XLottieAnimation::FillMode XLottieAnimation::fillMode() const
{
    return d->fillMode;
}

void XLottieAnimation::setFillMode(FillMode fillMode)
{
    if (fillMode == d->fillMode)
        return;
    d->fillMode = fillMode;
    Q_EMIT fillModeChanged();
    update();
}

int XLottieAnimation::loops() const
{
    return d->loops;
}

void XLottieAnimation::setLoops(int loops)
{
    if (loops == d->loops)
        return;
    d->loops = loops;
    Q_EMIT loopCountChanged();
}

double XLottieAnimation::frameRate() const
{
    return d->effectiveFrameRate();
}

void XLottieAnimation::setFrameRate(double frameRate)
{
    const double rate = isZero(frameRate) ? d->animationFrameRate : frameRate;
    // The tick follows the rate asked for even when the rate read stays: a file loaded
    // while the rate followed the file (a 60 frames a second one, say) left the tick at
    // the rate before, and asking for the file's own rate must not keep it there.
    d->tickAt(rate);
    if (fuzzyEqual(rate, d->effectiveFrameRate())) {
        if (frameRate == 0)
            d->frameRate = 0;
        return;
    }
    d->frameRate = frameRate;
    Q_EMIT frameRateChanged();
}

void XLottieAnimation::resetFrameRate()
{
    setFrameRate(0);
}

double XLottieAnimation::playbackRate() const
{
    return d->playbackRate;
}

void XLottieAnimation::setPlaybackRate(double playbackRate)
{
    if (!std::isfinite(playbackRate))
        return;
    const double rate = std::clamp(playbackRate, MinimumPlaybackRate, MaximumPlaybackRate);
    if (qFuzzyCompare(rate, d->playbackRate))
        return;
    d->playbackRate = rate;
    Q_EMIT playbackRateChanged();
}

qint64 XLottieAnimation::duration() const
{
    return d->duration;
}

qint64 XLottieAnimation::position() const
{
    return d->shownPosition();
}

QVariant XLottieAnimation::startMarker() const
{
    return d->startMarker;
}

void XLottieAnimation::setStartMarker(const QVariant &marker)
{
    if (marker == d->startMarker)
        return;
    d->startMarker = marker;
    Q_EMIT startMarkerChanged();
    if (d->status != Ready)
        return;
    d->startPosition = d->markerPosition(marker, 0);
    if (d->position != Unset && d->position < d->startPosition)
        d->setPosition(d->startPosition);
}

QVariant XLottieAnimation::endMarker() const
{
    return d->endMarker;
}

void XLottieAnimation::setEndMarker(const QVariant &marker)
{
    if (marker == d->endMarker)
        return;
    d->endMarker = marker;
    Q_EMIT endMarkerChanged();
    if (d->status != Ready)
        return;
    d->endPosition = d->markerPosition(marker, d->duration);
    if (d->position != Unset && d->position >= d->endPosition)
        d->setPosition(d->endPosition);
}

std::shared_ptr<rlottie::Animation> XLottieAnimation::animation() const
{
    return d->animation;
}

qint64 XLottieAnimation::marker(const QString &name, qint64 def) const
{
    return d->markers.value(name, def);
}

void XLottieAnimation::seek(qint64 ms)
{
    if (d->status != Ready)
        return;
    d->baseOffset = Unset;
    d->setPosition(std::clamp(ms, d->startPosition, std::max(d->startPosition, d->endPosition)));
    if (d->playbackState == PlayingState)
        d->tick();
    else
        d->timer.stop();
}

void XLottieAnimation::start()
{
    d->setPosition(Unset);
    play();
}

void XLottieAnimation::play()
{
    d->setRunningFlag(true);
    d->setPlaybackState(PlayingState);
    d->restartTick();
}

void XLottieAnimation::pause()
{
    d->setRunningFlag(true);
    d->setPlaybackState(PausedState);
    d->timer.stop();
}

void XLottieAnimation::stop()
{
    d->setRunningFlag(false);
    d->setPlaybackState(StoppedState);
    d->timer.stop();
    if (d->autoRewind)
        d->setPosition(Unset);
}

void XLottieAnimation::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width())
        || !qFuzzyCompare(newGeometry.height(), oldGeometry.height()))
        update();
}

void XLottieAnimation::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        d->windowWatch.watch(value.window);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        d->followVisibility();
}

QSGNode *XLottieAnimation::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<XLottieRendererNode *>(oldNode);
    if (!node && !d->animation)
        return nullptr;
    if (!node)
        node = new XLottieRendererNode();
    node->synchronize(this, d->animation);
    node->setRect(0, 0, width(), height());
    return node;
}
