// The context's services for QML: settings, environment, languages, deferred script
// calls, toasts and intents.
#include "MovrelContext.h"

#include "MovrelIntents.h"
#include "MovrelLanguages.h"
#include "MovrelScriptCall.h"
#include "MovrelToastQueue.h"
#include "MovrelValues.h"
#include "XDispatch.h"
#include "XEnvironment.h"
#include "XPlatform.h"
#include "XQml.h"
#include "XSealedSettings.h"

#include <QDebug>
#include <QSettings>

#include <memory>

namespace {

// The context's settings object of the calling thread. QSettings writes the changes of
// one event-loop turn in one go on the next turn (and when it is destroyed, here as its
// thread ends), so a burst of changes costs one write instead of one per change; and a
// settings object must not be shared between threads.
QSettings &threadSettings()
{
    thread_local std::unique_ptr<QSettings> settings;
    if (!settings)
        settings = std::make_unique<QSettings>();
    return *settings;
}

} // namespace

QVariant MovrelContext::setting(const QString &key, const QVariant &def) const
{
    // No default is given to QSettings, so a missing key reaches stored() as an invalid QVariant,
    // together with def.
    return MovrelValues::stored(threadSettings().value(key), def);
}

void MovrelContext::setSetting(const QString &key, const QVariant &value)
{
    // A script value can arrive wrapped in a QJSValue, so it is unwrapped before it goes to
    // QSettings.
    threadSettings().setValue(key, XQml::unwrapValue(value));
    // The check has to come later because setValue() only changes memory; the write follows on a
    // later turn of the event loop.
    XSealedSettings::checkWrittenLater();
}

bool MovrelContext::hasSetting(const QString &key) const
{
    return threadSettings().contains(key);
}

void MovrelContext::removeSetting(const QString &key)
{
    threadSettings().remove(key);
    XSealedSettings::checkWrittenLater();
}

void MovrelContext::clearSettings()
{
    // Emitted while the settings are still there, so directly connected listeners can read them
    // one last time.
    Q_EMIT aboutToClearSettings();
    // A local object is enough: QSettings objects for the same store share their data within the
    // process, so the per-thread ones see the clearing at once. sync() writes it out before
    // settingsCleared is emitted.
    QSettings settings;
    settings.clear();
    settings.sync();
    Q_EMIT settingsCleared();
}

QVariant MovrelContext::env(const QString &key, const QVariant &def) const
{
    return MovrelValues::stored(XEnvironment::var(key), def);
}

QVariant MovrelContext::envSetting(const QString &key, const QVariant &def) const
{
    return MovrelValues::stored(XEnvironment::varSetting(key, def), def);
}

QVariant MovrelContext::envChoice(const QString &key, const QString &select, const QVariant &def) const
{
    return MovrelValues::stored(XEnvironment::varChoice(key, select), def);
}

QVariant MovrelContext::envDeviceChoice(const QString &key, const QVariant &def) const
{
    return MovrelValues::stored(XEnvironment::varDeviceChoice(key), def);
}

QVariant MovrelContext::envDeviceSetting(const QString &key, const QVariant &def) const
{
    return MovrelValues::stored(XEnvironment::varDeviceSetting(key), def);
}

void MovrelContext::setEnv(const QString &key, const QVariant &value)
{
    XEnvironment::varRef(key) = value;
}

QStringList MovrelContext::uiLanguages(const QString &locale) const
{
    // An empty locale stands for the current UI language.
    return MovrelLanguages::fallbacks(locale.isEmpty() ? XEnvironment::uiLanguage() : locale);
}

QString MovrelContext::localeFontName(const QString &font)
{
    // The reference points into the cache, so the assignment below fills the entry. An empty
    // answer from the platform does not count as cached and is asked for again next time.
    QString &name = m_localeFonts[font];
    if (name.isEmpty())
        name = XPlatform::localeFontName(font);
    return name;
}

// The common end of the post methods: they differ only in the tag, the delay and whether the task
// is unique. Those without a delay pass 0.
void MovrelContext::postScript(QObject *context, const QString &tag, qint64 ms, bool unique, const QJSValue &func)
{
    // If no call can be made from func, nothing is posted and the caller is not told.
    XDispatch::Function call = MovrelScriptCall::make(func);
    if (!call)
        return;
    if (unique)
        m_dispatch->postUniqueLater(context, tag, ms, std::move(call));
    else
        m_dispatch->postLater(context, tag, ms, std::move(call));
}

void MovrelContext::post(QObject *context, const QJSValue &func)
{
    postScript(context, QString(), 0, false, func);
}

void MovrelContext::post(QObject *context, const QString &tag, const QJSValue &func)
{
    postScript(context, tag, 0, false, func);
}

void MovrelContext::postLater(QObject *context, qint64 ms, const QJSValue &func)
{
    postScript(context, QString(), ms, false, func);
}

void MovrelContext::postLater(QObject *context, const QString &tag, qint64 ms, const QJSValue &func)
{
    postScript(context, tag, ms, false, func);
}

void MovrelContext::postUnique(QObject *context, const QString &tag, const QJSValue &func)
{
    postScript(context, tag, 0, true, func);
}

void MovrelContext::postUniqueLater(QObject *context, const QString &tag, qint64 ms, const QJSValue &func)
{
    postScript(context, tag, ms, true, func);
}

bool MovrelContext::postContains(QObject *context, const QString &tag) const
{
    return m_dispatch->has(context, tag);
}

void MovrelContext::postCancel(QObject *context)
{
    // An empty tag selects the tasks of this context whatever their tag.
    postCancel(context, QString());
}

void MovrelContext::postCancel(QObject *context, const QString &tag)
{
    m_dispatch->remove(context, tag);
    // Without a tag the context's own tasks go too, among them the end of a shown toast.
    if (!context && tag.isEmpty())
        m_toasts->recover();
}

void MovrelContext::postCancelAll()
{
    // This takes the toast queue's own tasks too, so the queue has to recover afterwards, not
    // before.
    m_dispatch->removeAll();
    m_toasts->recover();
}

void MovrelContext::restartApplication()
{
    XPlatform::restartApplication(false);
}

void MovrelContext::showToast(const QString &message, qint64 duration)
{
    m_toasts->show(message, duration);
}

void MovrelContext::checkToast()
{
    m_toasts->check();
}

void MovrelContext::blockIntent(qint64 ms)
{
    // Each call replaces the previous end time, so a shorter block can cut a longer one short:
    // 5000 followed at once by 1000 blocks for one second, and 0 lifts the block.
    m_intentBlockedUntil = QDateTime::currentDateTime().addMSecs(ms);
}

// The hook startIntent() asks first; here it blocks nothing.
bool MovrelContext::onBlockIntent(QObject *, QObject *) const
{
    return false;
}

// Returns what deliver() returns, or 0 if the intent is skipped. The hook comes before the time
// limit, so an intent it refuses is announced with intentBlocked even during a timed block,
// whereas the time limit itself only writes a log line.
int MovrelContext::startIntent(QObject *intent, QObject *target)
{
    if (!intent) {
        qWarning() << "[SKIP] skip intent: intent is null";
        return 0;
    }
    if (onBlockIntent(intent, target)) {
        qWarning() << "[SKIP] skip intent: intent is blocked";
        Q_EMIT intentBlocked(intent);
        return 0;
    }
    // The end time is invalid until blockIntent() is first called, which means no limit. At the
    // end time itself intents pass again.
    if (m_intentBlockedUntil.isValid() && QDateTime::currentDateTime() < m_intentBlockedUntil) {
        qInfo() << "[SKIP] skip intent: block time limitation";
        return 0;
    }
    return MovrelIntents::deliver(intent, target);
}
