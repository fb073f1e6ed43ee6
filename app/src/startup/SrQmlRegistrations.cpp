#include "SrQmlRegistrations.h"

#include "SrMonitorModel.h"
#include "SrVCPNode.h"

#include <QtPlugin>
#include <QtQml/qqml.h>

// The program's own QML module is a plug-in linked into the program.
Q_IMPORT_PLUGIN(SereloPlugin)

namespace {

const QString internalClass = QStringLiteral("Internal class");

} // namespace

void registerSereluxQmlTypes()
{
    // Monitor models and their feature nodes are made by the application context only.
    qmlRegisterUncreatableType<SrMonitorModel>("SystemContext", 1, 0, "SrMonitorModel", internalClass);
    qmlRegisterUncreatableType<SrVCPNode>("SystemContext", 1, 0, "SrVCPNode", internalClass);
}
