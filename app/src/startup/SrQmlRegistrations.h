#pragma once

class QJSEngine;
class QObject;
class QQmlEngine;

// The program's native types and singletons as QML sees them. Call once, before the
// QML engine is created.
void registerSereluxQmlTypes();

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
