/*
 * Keeps named sets of catalogue rules in one encrypted JSON object and hands out one shared object
 * per name to callers that present the right key. Reading goes from the store through
 * loadSetting() into the members; the setters change only those members, and apply() writes them
 * back and then announces the change. The registry and its mutex are the state shared by requests
 * for profiles.
 */
#include "XPolicy.h"

#include "PX.h"
#include "XEnvironment.h"
#include "XPlatform.h"
#include "XPolicyKeys_p.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString DefaultProfileName = QStringLiteral("default");
const QString AllowUnencryptedKey = QStringLiteral("allow-unencrypted");
const QString EncryptedKey = QStringLiteral("encrypted");
const QString PrivateTokenKey = QStringLiteral("private-token");
const QString AllowPrivateOnlyKey = QStringLiteral("allow-private-only");

// Both are built from the device identifier each time they are needed, so neither is
// ever kept in memory longer than a call or written anywhere. Without an identifier
// there is no access key at all: a bare suffix must not open the registry.
QString deviceAccessKey()
{
    const QString identifier = XPlatform::deviceIdentifier(0);
    if (identifier.isEmpty())
        return {};
    return identifier + QLatin1String(MovrelPolicyAccessSuffix);
}

QString policyPassword()
{
    return QLatin1String(MovrelPolicyPasswordPrefix) + XPlatform::deviceIdentifier(0);
}

QString storeKey()
{
    return XEnvironment::envName() + QStringLiteral("/policy");
}

QJsonObject loadStore()
{
    return PX::loadSecret(storeKey(), policyPassword()).toObject();
}

bool optionalBool(const QJsonObject &profile, const QString &key, bool fallback)
{
    // A value of another type counts as missing: a stored string "true" or the number 1 yields the
    // fallback.
    const QJsonValue value = profile.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

// The registered policies. Deleted together when the application object goes; a
// request after that starts a new set (and installs the routine again).
struct Registry
{
    QMutex mutex;
    QMap<QString, XPolicy *> policies;
    bool cleanupInstalled = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

void deleteRegisteredPolicies()
{
    QMap<QString, XPolicy *> doomed;
    {
        // The set is taken out under the lock but destroyed after its release, because the mutex
        // is not recursive and a slot on destroyed() that asks for a profile would otherwise block
        // forever.
        QMutexLocker locker(&registry().mutex);
        doomed.swap(registry().policies);
        registry().cleanupInstalled = false;
    }
    qDeleteAll(doomed);
}

} // namespace

XPolicy::XPolicy(const QString &name)
    : m_name(name)
{
    loadSetting(name);
}

XPolicy::~XPolicy() = default;

XPolicy *XPolicy::profile(const QString &name, const QString &accessKey)
{
    const QString expected = deviceAccessKey();
    if (expected.isEmpty() || accessKey != expected)
        return nullptr;

    QMutexLocker locker(&registry().mutex);
    if (!registry().cleanupInstalled) {
        qAddPostRoutine(deleteRegisteredPolicies);
        registry().cleanupInstalled = true;
    }
    // The reference is the map's own slot, which operator[] fills with null for a new name, so the
    // assignment below registers the policy.
    XPolicy *&policy = registry().policies[name];
    if (!policy) {
        policy = new XPolicy(name);
        // The first request may come from another thread, and an object can only be moved away by
        // the thread it lives on, which here is still the caller's.
        if (QCoreApplication *application = QCoreApplication::instance())
            policy->moveToThread(application->thread());
    }
    return policy;
}

XPolicy *XPolicy::defaultProfile(const QString &accessKey)
{
    return profile(DefaultProfileName, accessKey);
}

void XPolicy::setDefaultProfile(const QString &name, const QString &accessKey)
{
    XPolicy *policy = defaultProfile(accessKey);
    if (!policy)
        return;
    // Only the values come from the named profile; m_name stays as it was, so apply() stores them
    // under "default".
    policy->loadSetting(name);
    policy->apply();
}

void XPolicy::loadSetting(const QString &name)
{
    const QJsonObject profile = loadStore().value(name).toObject();
    m_allowUnencrypted = optionalBool(profile, AllowUnencryptedKey, true);
    m_encrypted = optionalBool(profile, EncryptedKey, false);
    const QJsonValue token = profile.value(PrivateTokenKey);
    m_privateToken = token.isString() ? token.toString() : QString();
    // Without a stored value this follows from the two rules read above, so they must be loaded
    // first: plain catalogues refused and a token "abc" give true, while plain catalogues allowed
    // or no token give false.
    m_allowPrivateOnly = optionalBool(profile, AllowPrivateOnlyKey, !m_allowUnencrypted && !m_privateToken.isEmpty());
}

void XPolicy::saveSetting()
{
    QJsonObject store = loadStore();
    store.insert(m_name, QJsonObject{
                             {AllowUnencryptedKey, m_allowUnencrypted},
                             {EncryptedKey, m_encrypted},
                             {PrivateTokenKey, m_privateToken},
                             {AllowPrivateOnlyKey, m_allowPrivateOnly},
                         });
    PX::saveSecret(storeKey(), policyPassword(), store);
}

void XPolicy::apply()
{
    saveSetting();
    Q_EMIT updated();
}

void XPolicy::setAllowUnencrypted(bool allow)
{
    m_allowUnencrypted = allow;
    if (allow)
        m_allowPrivateOnly = false;
    else
        m_encrypted = true;
}

void XPolicy::setEncrypted(bool encrypted)
{
    m_encrypted = encrypted;
    if (!encrypted) {
        m_allowUnencrypted = true;
        m_allowPrivateOnly = false;
        // A token cannot stay without sealed writing, so turning sealing off forgets it, and
        // turning it on again does not bring it back.
        m_privateToken.clear();
    }
}

void XPolicy::setPrivateToken(const QString &token, bool privateOnly)
{
    m_privateToken = token;
    if (token.isEmpty()) {
        m_allowPrivateOnly = false;
        return;
    }
    m_encrypted = true;
    m_allowPrivateOnly = privateOnly;
    if (privateOnly)
        m_allowUnencrypted = false;
}
