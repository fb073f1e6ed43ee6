#pragma once

// The test library's logger (Qt 6.4, both QtTest and Qt Quick Test) reads the names of the
// current test function and row without a lock, while the GUI thread frees them as the
// tests move on from one row or function to the next, and deletes the loggers once the
// tests are done: a message that a queue, the network thread or the thread pool logs at
// that moment reads freed memory and crashes the suite. Once installed, every message
// logged on another thread is handed to the GUI thread and logged there, between the steps
// of the tests, in the order it came; a fatal one is logged where it happens, since the
// program ends with it. A test that waits for a message from another thread
// (ignoreMessage) sees it once the GUI thread has handled its events.
namespace GuiThreadTestLog {

// Puts the hand-over in front of the test library's message handler. Call it on the GUI
// thread once the tests log: in initTestCase() of a QtTest suite, or once Qt Quick Test
// has started its logging. Calls after the first do nothing.
void install();

} // namespace GuiThreadTestLog
