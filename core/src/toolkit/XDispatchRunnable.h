#pragma once

#include "XEnablePooledAllocation.h"

#include <QRunnable>

#include <functional>

// One run of a function on a thread pool. Left to auto-delete, so the pool frees it after
// the run and its slot goes back to the pool of runnables.
class XDispatchRunnable : public QRunnable, public XEnablePooledAllocation<XDispatchRunnable, 256>
{
public:
    explicit XDispatchRunnable(std::function<void()> &&function);
    void run() override;
    ~XDispatchRunnable() override;

private:
    std::function<void()> m_function;
};
