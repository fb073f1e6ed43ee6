#pragma once

class QJSEngine;
class QObject;
class QQmlEngine;

// The program's native types and singletons as QML sees them. Call once, before the
// QML engine is created.
void registerSereluxQmlTypes();
