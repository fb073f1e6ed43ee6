#include "XDispatchRunnable.h"

#include "XThreadHandOver.h"

XDispatchRunnable::XDispatchRunnable(std::function<void()> &&function)
    : m_function(std::move(function))
{
}

void XDispatchRunnable::run()
{
    // Handed over by whoever started it, through the pool's locks inside QtCore.
    XThreadHandOver::takeOver(this);
    if (m_function)
        m_function();
}

XDispatchRunnable::~XDispatchRunnable() = default;
