#include "XDispatchRunnable.h"

XDispatchRunnable::XDispatchRunnable(std::function<void()> &&function)
    : m_function(std::move(function))
{
}

void XDispatchRunnable::run()
{
    if (m_function)
        m_function();
}

XDispatchRunnable::~XDispatchRunnable() = default;
