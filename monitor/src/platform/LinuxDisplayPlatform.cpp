/*
 * Answers display queries by reading sysfs attributes at the time of each call. A display id is
 * turned back into its connector folder name through DisplayIds, and an id without a key leads to
 * empty results. onlineDisplays gives ids to connected connectors, and busNames supplies the
 * adapters for both i2cBuses and transactionTypes. Mirroring is the exception: it needs the Qt
 * screens of a running GUI application.
 */
#include "LinuxDisplayPlatform.h"

#include "LinuxI2CBus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr quint16 AmdPciVendor = 0x1002;
// A sysfs attribute is a page at most; an EDID with extension blocks is a few blocks.
constexpr qint64 MaxAttributeSize = 64 * 1024;

// A file that cannot be opened and an empty one both give an empty array, so callers cannot tell
// them apart.
QByteArray readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(MaxAttributeSize);
}

bool isBusName(const QString &name)
{
    static const QRegularExpression bus(QStringLiteral("^i2c-\\d+$"));
    return bus.match(name).hasMatch();
}

// "card0-DP-2" before "card0-DP-10": numbers compare by value.
bool naturalLess(const QString &a, const QString &b)
{
    // The two positions advance separately because equal numbers can differ in length, as "01" and
    // "1" do. For "DP-2" and "DP-10" the letters match, then 2 < 10 decides, where a plain text
    // comparison would put "DP-10" first.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            const qulonglong na = a.mid(i, ei - i).toULongLong();
            const qulonglong nb = b.mid(j, ej - j).toULongLong();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a.at(i) != b.at(j))
                return a.at(i) < b.at(j);
            ++i;
            ++j;
        }
    }
    // One name is used up here, and the one with less left sorts first: "DP-1" comes before
    // "DP-1-1". Equal names give false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

} // namespace

LinuxDisplayPlatform::LinuxDisplayPlatform(QString drmRoot, QString devRoot, QString dmiRoot)
    : m_drmRoot(std::move(drmRoot))
    , m_devRoot(std::move(devRoot))
    , m_dmiRoot(std::move(dmiRoot))
{
}

QStringList LinuxDisplayPlatform::connectorKeys() const
{
    // Takes "card0-DP-1" but not the card's own folder "card0".
    static const QRegularExpression connector(QStringLiteral("^card\\d+-.+$"));
    QStringList keys = QDir(m_drmRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    keys.removeIf([](const QString &name) { return !connector.match(name).hasMatch(); });
    std::sort(keys.begin(), keys.end(), naturalLess);
    return keys;
}

QString LinuxDisplayPlatform::connectorPath(quint32 displayId) const
{
    const QString key = DisplayIds::keyOf(displayId);
    return key.isEmpty() ? QString() : m_drmRoot + u'/' + key;
}

DisplayPlatform::DisplayList LinuxDisplayPlatform::onlineDisplays()
{
    DisplayList list;
    if (!QFileInfo(m_drmRoot).isDir()) {
        // The error sets a missing DRM folder apart from a machine with nothing connected, which
        // gives an empty list and error 0.
        list.error = ENOENT;
        return list;
    }
    for (const QString &key : connectorKeys()) {
        // The attribute ends in a line feed, hence the trim. The whole word is compared because
        // "disconnected" contains "connected" too. Only connected connectors get a new id here;
        // one unplugged later keeps its id but drops out of the list.
        if (readAttribute(m_drmRoot + u'/' + key + u"/status").trimmed() == "connected")
            list.ids.append(DisplayIds::idFor(key));
    }
    return list;
}

QByteArray LinuxDisplayPlatform::edid(quint32 displayId)
{
    const QString path = connectorPath(displayId);
    return path.isEmpty() ? QByteArray() : readAttribute(path + u"/edid");
}

QString LinuxDisplayPlatform::connectorName(quint32 displayId)
{
    const QString key = DisplayIds::keyOf(displayId);
    // Drops only the part before the first dash: "card0-HDMI-A-2" gives "HDMI-A-2".
    return key.section(u'-', 1);
}

QStringList LinuxDisplayPlatform::busNames(const QString &connectorKey) const
{
    const QString dir = m_drmRoot + u'/' + connectorKey;
    QStringList names;
    const QFileInfo ddc(dir + u"/ddc");
    if (ddc.isSymLink()) {
        const QString target = QFileInfo(ddc.symLinkTarget()).fileName();
        if (isBusName(target))
            names.append(target);
    }
    for (const QString &child : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        // The "ddc" link may name an adapter that is also a child folder; the check keeps that bus
        // from being tried twice.
        if (isBusName(child) && !names.contains(child))
            names.append(child);
    }
    return names;
}

QList<std::shared_ptr<I2CBus>> LinuxDisplayPlatform::i2cBuses(quint32 displayId)
{
    QList<std::shared_ptr<I2CBus>> buses;
    const QString key = DisplayIds::keyOf(displayId);
    if (key.isEmpty() || !QFileInfo(m_drmRoot + u'/' + key).isDir())
        return buses;
    // No device is opened here; that happens in each transfer, so problems with a device node show
    // up in the request's result.
    for (const QString &name : busNames(key))
        buses.append(std::make_shared<LinuxI2CBus>(m_devRoot + u'/' + name));
    return buses;
}

std::optional<quint32> LinuxDisplayPlatform::transactionTypes()
{
    if (!QFileInfo(m_drmRoot).isDir())
        return std::nullopt;
    // The first bus that opens tells what the adapters can do.
    int fd = -1;
    QString unusable;
    int openError = 0;
    for (const QString &key : connectorKeys()) {
        const QStringList names = busNames(key);
        if (names.isEmpty())
            continue;
        // Only the first bus of each connector is tried, and the search ends at the first that
        // opens, even if it turns out to lack plain I2C.
        const QString path = m_devRoot + u'/' + names.first();
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0)
            break;
        unusable = path;
        // errno is saved at once, since later calls may overwrite it. After several failures the
        // last path and its error are the ones explained.
        openError = errno;
    }
    if (fd < 0) {
        if (!unusable.isEmpty())
            LinuxI2CBus::explainUnusableBus(unusable, openError);
        return 0;
    }
    unsigned long functions = 0;
    // A failed query counts as no support. With plain I2C available the result is (1 << 1) | (1 <<
    // 2) = 6.
    const bool known = ::ioctl(fd, I2C_FUNCS, &functions) == 0;
    ::close(fd);
    // Plain I2C messages are all a DDC/CI exchange needs: the reply
    // transaction is a write, a pause and a read.
    if (known && (functions & I2C_FUNC_I2C))
        return (1u << I2CTransaction::Simple) | (1u << I2CTransaction::DDCciReply);
    return 0;
}

QString LinuxDisplayPlatform::graphicsCard(quint32 displayId)
{
    const QString key = DisplayIds::keyOf(displayId);
    if (key.isEmpty() || !QFileInfo(m_drmRoot + u'/' + key).isDir())
        return {};
    return key.section(u'-', 0, 0);
}

bool LinuxDisplayPlatform::isAmdGraphics(const QString &card)
{
    // The attribute is text such as "0x1002" with a line feed, so it is trimmed and parsed with
    // the base taken from its prefix. A missing file parses as 0 and does not match.
    const QByteArray vendor = readAttribute(m_drmRoot + u'/' + card + u"/device/vendor").trimmed();
    bool ok = false;
    return vendor.toUInt(&ok, 0) == AmdPciVendor && ok;
}

// The kernel does not say which connectors share a picture; the windowing
// system shows mirrored displays as one screen area. A display mirrors the
// first display before it whose screen has the same geometry.
quint32 LinuxDisplayPlatform::mirroredPrimary(quint32 displayId)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0;
    const QScreen *own = screenOf(displayId);
    if (!own)
        return 0;
    for (const quint32 other : onlineDisplays().ids) {
        // Stopping at the display itself makes the relation one-way: if displays 1 and 2 share a
        // geometry, 2 reports 1 as its primary while 1 reports 0. Two displays can therefore never
        // name each other.
        if (other == displayId)
            return 0;
        const QScreen *screen = screenOf(other);
        // Geometry includes the position, so equal-sized screens side by side do not count as
        // mirrored.
        if (screen && screen->geometry() == own->geometry())
            return other;
    }
    return 0;
}

QString LinuxDisplayPlatform::machineModel()
{
    return QString::fromUtf8(readAttribute(m_dmiRoot + u"/product_name").trimmed());
}

HdrControl &LinuxDisplayPlatform::hdr()
{
    return m_hdr;
}
