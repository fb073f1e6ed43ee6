#include "XSealedSettings.h"

#include "XQml.h"
#include "XSealReader.h"
#include "XSealWriter.h"
#include "XSettingsPassword_p.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileDevice>

namespace {

const QString Extension = QStringLiteral("xsettings");

QString settingsPassword()
{
    return QString::fromLatin1(MovrelSettingsPassword);
}

// Moves an unreadable settings file out of the way, so the store starts empty
// without the next write replacing what the file held.
void keepAside(QIODevice &device)
{
    const auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || file->fileName().isEmpty())
        return;
    const QString path = file->fileName();
    const QString aside = path + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (QFile::rename(path, aside) || QFile::copy(path, aside))
        qWarning() << "[FAIL] settings file is damaged, kept aside as:" << aside;
    else
        qWarning() << "[FAIL] settings file is damaged and cannot be kept aside:" << path;
}

// The entries of the payload; empty when any of it cannot be read. The count only
// bounds the loop: entries are read one by one until the stream runs dry.
QSettings::SettingsMap readEntries(QIODevice &payload, bool &damaged)
{
    QSettings::SettingsMap map;
    QDataStream in(&payload);
    in.setVersion(XSealedSettings::StreamVersion);
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        QVariant value;
        in >> key >> value;
        if (in.status() == QDataStream::Ok)
            map.insert(key, value);
    }
    damaged = in.status() != QDataStream::Ok;
    if (damaged)
        map.clear();
    return map;
}

} // namespace

bool XSealedSettings::read(QIODevice &device, QSettings::SettingsMap &map, const QString &token)
{
    map.clear();
    XSealReader reader(&device, token);
    if (!reader.isValid()) {
        keepAside(device);
        return false;
    }
    bool damaged = false;
    map = readEntries(reader, damaged);
    if (damaged || reader.isDamaged()) {
        map.clear();
        keepAside(device);
    }
    return true;
}

bool XSealedSettings::write(QIODevice &device, const QSettings::SettingsMap &map, const QString &token)
{
    XSealWriter writer(&device, token);
    if (!writer.isValid())
        return false;
    QDataStream out(&writer);
    out.setVersion(StreamVersion);
    out << qint32(map.size());
    // QMap keeps its keys in ascending, case-sensitive order.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out << it.key() << it.value();
    writer.close();
    // A failed write must not be committed over the previous file.
    return out.status() == QDataStream::Ok && writer.isValid();
}

QSettings::Format XSealedSettings::install(const QString &homeDirPath)
{
    const QSettings::Format format =
        QSettings::registerFormat(Extension, readSealedSettings, writeSealedSettings, Qt::CaseSensitive);
    QSettings::setDefaultFormat(format);
    QSettings::setPath(format, QSettings::UserScope, homeDirPath);
    migratePlainSettings(homeDirPath);
    return format;
}

void XSealedSettings::migratePlainSettings(const QString &homeDirPath)
{
    const QString plainPath = homeDirPath + QLatin1Char('/') + QCoreApplication::organizationName()
        + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".ini");
    if (!QFile::exists(plainPath))
        return;
    QSettings store;
    // Once the sealed store exists it is newer than any plain file left behind (one
    // that could not be deleted last time): copying again would undo later changes.
    if (QFile::exists(store.fileName()))
        return;

    const QSettings plain(plainPath, QSettings::IniFormat);
    for (const QString &key : plain.allKeys())
        store.setValue(key, XQml::unwrapValue(plain.value(key)));
    store.sync();
    if (store.status() == QSettings::NoError && !QFile::remove(plainPath))
        qWarning() << "[FAIL] can't remove migrated settings file:" << plainPath;
}

bool readSealedSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    return XSealedSettings::read(device, map, settingsPassword());
}

bool writeSealedSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    return XSealedSettings::write(device, map, settingsPassword());
}
