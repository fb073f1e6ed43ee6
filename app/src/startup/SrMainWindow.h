#pragma once

class QQmlApplicationEngine;
class QUrl;

// The program's exit codes for a root document that cannot be shown.
enum SrExitCode {
    ExitMainPageNotLoaded = 1,
    ExitNoMainWindow = 2,
};

// Loads the root document into the engine and hands its window to the application
// context. Returns 0 once the window is handed over, else the exit code of the failure
// (logged as a warning).
int loadMainWindow(QQmlApplicationEngine &engine, const QUrl &url);
