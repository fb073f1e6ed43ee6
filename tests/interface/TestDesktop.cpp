#include "TestDesktop.h"

#include "XDesktop.h"

bool TestDesktop::xdotool(const QStringList &arguments)
{
    return SereluxTest::xdotool(arguments).has_value();
}
