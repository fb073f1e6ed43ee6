/*
 * Passes the parent on to the plug-in base and adds nothing.
 */
#include "PellixLottiePlugin.h"

PellixLottiePlugin::PellixLottiePlugin(QObject *parent)
    : XQmlPlugin(parent)
{
}
