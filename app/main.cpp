/*
 * Starts the application, then runs the event loop unless startup fails.
 */
#include "SrApplicationStartup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SrApplicationStartup startup(argc, argv);
    if (const int failure = startup.start())
        return failure;
    return QApplication::exec();
}
