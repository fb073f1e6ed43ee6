#pragma once

#include <QVariantMap>

class QJSEngine;
class QObject;
class QQmlEngine;

// The program's native types and singletons as QML sees them. Call once, before the
// QML engine is created.
void registerSereluxQmlTypes();

// Readies an engine for the program's documents: the platform's engine set-up, the
// application context (which gives the engine its file selectors: theme, screen
// density, features) and the import paths of the program's modules and plug-ins.
// The program and the QML test bench prepare their engines with it alike.
void setUpSereluxQmlEngine(QQmlEngine *engine, QVariantMap &launchOptions);

// Singleton factory: the process-wide application context, which stays owned by the
// program so that every document and the native code share it.
QObject *createSystemContext(QQmlEngine *engine, QJSEngine *scriptEngine);

// Singleton factory: the process-wide server-region lookup, the same object that the
// module "Serelo" hands out.
QObject *createSrServerLocation(QQmlEngine *engine, QJSEngine *scriptEngine);

// Singleton factory: the process-wide usage report, owned by the program like the context.
QObject *createSereloReportControl(QQmlEngine *engine, QJSEngine *scriptEngine);

// Singleton factory: the process-wide usage-event collection.
QObject *createSereloDataCollection(QQmlEngine *engine, QJSEngine *scriptEngine);
