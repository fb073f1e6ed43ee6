#pragma once

#include "ScriptedHttpServer.h"

#include <QObject>

// The maker's update service as the interface tests reach it, the singleton
// "UpdateService" of the module "SereluxTest" 1.0: a scripted HTTP server on this
// machine that the update check asks, offering one package whose download goes the way
// the test says.
class UpdateService : public QObject
{
    Q_OBJECT

public:
    enum Delivery {
        // A part of the package arrives, then the server falls silent.
        Stalls,
        // A part arrives, then the connection breaks.
        Breaks,
        // The server announces a package larger than any disk.
        Oversized,
    };
    Q_ENUM(Delivery)

    // Starts the server and points the update check at it.
    Q_INVOKABLE bool start();
    // The check finds `version`; its package is delivered as told.
    Q_INVOKABLE void offer(const QString &version, Delivery delivery);
    // Bytes of the package that arrive before a stall or a break.
    Q_INVOKABLE int partSize() const;
    Q_INVOKABLE int packageSize() const;

private:
    SereluxTest::ScriptedHttpServer m_server;
};
