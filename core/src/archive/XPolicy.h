#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QString>

// The rules under which asset archives read and write their catalogue files: whether
// plain catalogues may be read, whether catalogues are written sealed, the token of
// the sealed container's token mode, and whether only token-sealed catalogues count.
//
// Policies are named profiles kept in one encrypted value of the user settings
// ("<environment>/policy"). The process-wide registry hands out one object per name,
// and only to callers presenting this device's access key; the objects live on the
// application object's thread until its post routines run. Profile names and values
// are the caller's: nothing read from a catalogue or a server ever selects or changes one.
class MOVREL_EXPORT XPolicy : public QObject
{
    Q_OBJECT

public:
    // Reads the stored values of the profile at once.
    explicit XPolicy(const QString &name);
    ~XPolicy() override;

    // The registered policy of that name, made on first request; null unless the access
    // key is this device's.
    static XPolicy *profile(const QString &name, const QString &accessKey);
    static XPolicy *defaultProfile(const QString &accessKey);
    // Copies the stored values of the named profile into the "default" profile, stores
    // them and announces the change; does nothing for a wrong access key.
    static void setDefaultProfile(const QString &name, const QString &accessKey);

    QString name() const { return m_name; }
    QString privateToken() const { return m_privateToken; }
    bool allowUnencrypted() const { return m_allowUnencrypted; }
    bool allowPrivateOnly() const { return m_allowPrivateOnly; }
    bool encrypted() const { return m_encrypted; }

    // Takes the values of the stored profile of that name (defaults when it is missing
    // or the store does not open).
    void loadSetting(const QString &name);
    // Replaces this profile's entry in the store, keeping every other profile.
    void saveSetting();
    // saveSetting(), then updated().
    void apply();

    // The setters keep the rules: a token implies sealed writing, refusing plain
    // catalogues implies sealed writing, and private-only implies a token and no plain
    // catalogues. They neither store nor notify.
    void setAllowUnencrypted(bool allow);
    void setEncrypted(bool encrypted);
    void setPrivateToken(const QString &token, bool privateOnly);

Q_SIGNALS:
    void updated();

private:
    const QString m_name;
    QString m_privateToken;
    bool m_allowUnencrypted = true;
    bool m_allowPrivateOnly = false;
    bool m_encrypted = false;
};
