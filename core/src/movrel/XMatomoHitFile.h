#pragma once

#include "XAnalyticsHitFile.h"

// The Matomo back end keeps its hits in the pending-hits file every back end shares.
using XMatomoHitFile = XAnalyticsHitFile;
