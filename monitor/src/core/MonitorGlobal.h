/*
 * Exports marked symbols when MONITOR_LIBRARY is defined and imports them otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(MONITOR_LIBRARY)
#  define MONITOR_EXPORT Q_DECL_EXPORT
#else
#  define MONITOR_EXPORT Q_DECL_IMPORT
#endif
