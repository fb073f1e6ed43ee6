/*
 * Marks symbols for export while MOVREL_LIBRARY is defined, for import otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(MOVREL_LIBRARY)
#  define MOVREL_EXPORT Q_DECL_EXPORT
#else
#  define MOVREL_EXPORT Q_DECL_IMPORT
#endif
