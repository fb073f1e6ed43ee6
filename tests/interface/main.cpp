#include "InterfaceTestSetup.h"
#include "SrApplicationStartup.h"

#include <QApplication>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>

#include <cstdio>

// The runner of the interface's QML suites; "-input <folder or document>" picks them.
int main(int argc, char **argv)
{
    InterfaceTestSetup setup(QStringLiteral(SERELUX_SCREENSHOT_FOLDER));
    // As the program: OpenGL, and a widget application for the tray.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // And as the program, software frames on their render threads alone: with a thread per
    // core for each frame, suites side by side wake every core for every frame, and on a
    // loaded machine wait for them all.
    SrApplicationStartup::drawSoftwareFramesOnRenderThread();
    QApplication application(argc, argv);
    const int failures = quick_test_main_with_setup(argc, argv, "tst_interface", SERELUX_QML_TEST_FOLDER, &setup);
    for (const QQmlError &warning : setup.strayWarnings())
        std::fprintf(stderr, "FAIL!  : QML warning outside a test: %s\n", qPrintable(warning.toString()));
    return failures != 0 ? failures : int(setup.strayWarnings().size());
}
