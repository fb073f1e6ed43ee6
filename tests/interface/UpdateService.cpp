/*
 * Plays the update service with scripted replies from a local HTTP server. start brings the server
 * up and points the program's environment at it; offer then scripts three paths that belong
 * together: the check, the package it links to and the package's signature. The link is built from
 * the server's own address, so start comes before offer. answer scripts a check that carries a
 * result code and no package.
 */
#include "UpdateService.h"

#include "XEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QByteArray CheckPath("/tvservice_api/api/response.php");
constexpr int PackageSize = 1000;
constexpr int PartSize = 400;

} // namespace

bool UpdateService::start()
{
    // A server already listening is kept, so start may be called again; the environment is set
    // each time.
    if (!m_server.isListening() && !m_server.start())
        return false;
    XEnvironment::setVar(QStringLiteral("server.location"), QStringLiteral("world"));
    XEnvironment::setVar(QStringLiteral("ota.api"), m_server.url(QStringLiteral("/")).toString());
    return true;
}

void UpdateService::offer(const QString &version, Delivery delivery)
{
    const QString packagePath = QStringLiteral("/packages/SereluxSetup-%1.tar.gz").arg(version);
    const QJsonObject update{{QStringLiteral("versionName"), version},
                             {QStringLiteral("downloadLink"),
                              QString::fromUtf8(QUrl::toPercentEncoding(m_server.url(packagePath).toString()))}};
    SereluxTest::HttpReply check;
    check.headers = {{"Content-Type", "application/json"}};
    check.body = QJsonDocument(QJsonObject{{QStringLiteral("result_code"), 9906},
                                           {QStringLiteral("getUpdateList"), update}})
                     .toJson(QJsonDocument::Compact);
    m_server.script(CheckPath, check);

    SereluxTest::HttpReply package;
    package.headers = {{"Content-Type", "application/octet-stream"}};
    package.body = QByteArray(PackageSize, 'p');
    switch (delivery) {
    // Stalling and breaking both come after 400 of the 1000 bytes, so a test can expect the same
    // progress for either.
    case Stalls:
        package.stallAfter = PartSize;
        break;
    case Breaks:
        package.dropAfter = PartSize;
        break;
    case Whole:
        break;
    // The range reads "bytes 0-999/1000000000000000": the body is still 1000 bytes, and only the
    // announced total is huge.
    case Oversized:
        // A petabyte: more than any disk a test runs on, yet a size a download still takes as real.
        package.status = 206;
        package.headers.append({"Content-Range", "bytes 0-" + QByteArray::number(PackageSize - 1)
                                                     + "/1000000000000000"});
        break;
    }
    m_server.script(packagePath.toUtf8(), package);

    // The detached signature comes first; it is checked only when the package is installed.
    SereluxTest::HttpReply signature;
    signature.body = QByteArray(64, 's');
    // The signature's path is the package's with ".sig" added, and its 64 bytes are filler.
    m_server.script(packagePath.toUtf8() + ".sig", signature);
}

void UpdateService::answer(int resultCode)
{
    SereluxTest::HttpReply check;
    check.headers = {{"Content-Type", "application/json"}};
    check.body = QJsonDocument(QJsonObject{{QStringLiteral("result_code"), resultCode}}).toJson(QJsonDocument::Compact);
    m_server.script(CheckPath, check);
}

void UpdateService::refuse()
{
    // Closes the listening server; a later start opens it again.
    m_server.close();
}

int UpdateService::partSize() const
{
    return PartSize;
}

int UpdateService::packageSize() const
{
    return PackageSize;
}
