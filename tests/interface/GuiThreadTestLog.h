#pragma once

// Qt Quick Test's logger (Qt 6.4) reads the names of the current test function and row
// without a lock, while the GUI thread frees them as the tests move on from one row or
// function to the next: a message that a queue, the network thread or the thread pool
// logs at that moment reads freed memory and crashes the runner. Once started, every
// message logged on another thread is handed to the GUI thread and logged there, between
// the steps of the tests, in the order it came; a fatal one is logged where it happens,
// since the program ends with it. A test that waits for a message from another thread
// (ignoreWarning) sees it once the GUI thread has handled its events.
namespace GuiThreadTestLog {

// Starts Qt Quick Test's logging, which the first test case would otherwise start, and
// puts the hand-over in front of its message handler. Call it on the GUI thread once
// Qt Quick Test has read its arguments: for the engine of the first test document.
void start();

} // namespace GuiThreadTestLog
