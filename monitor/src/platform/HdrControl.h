#pragma once

#include "MonitorGlobal.h"

#include <QtGlobal>

// HDR mode of a display. A display without HDR support reports off and
// ignores a switch.
class MONITOR_EXPORT HdrControl
{
public:
    virtual ~HdrControl();

    virtual bool supportsHdr(quint32 displayId) = 0;
    virtual bool isHdrEnabled(quint32 displayId) = 0;
    virtual void setHdrEnabled(quint32 displayId, bool on) = 0;
};

// For platforms that offer no HDR switching to applications.
class MONITOR_EXPORT NoHdrControl final : public HdrControl
{
public:
    bool supportsHdr(quint32) override { return false; }
    bool isHdrEnabled(quint32) override { return false; }
    void setHdrEnabled(quint32, bool) override {}
};
