import QtQuick
import QtTest
import "TimerReference.js" as Reference

// Every combination of mode, loop count and length: the controller, driven by the test
// clock among stand-ins that answer as the real windows do, must send out exactly what
// the reference worked out from the rules.
TestCase {
    id: testCase

    function test_trace_data() {
        const modes = ["reminder", "forced break", "lock"];
        const rows = [];
        for (const mode of [0, 1, 2]) {
            for (const loops of [0, 1, 2, -1]) {
                for (const minutes of [5, 10, 30, 120]) {
                    rows.push({
                        "tag": modes[mode] + ", loops " + loops + ", " + minutes + " min",
                        "mode": mode,
                        "loops": loops,
                        "length": minutes * 60000
                    });
                }
            }
        }
        return rows;
    }

    function test_trace(data) {
        const expected = Reference.expect(data, {
            "overlay": world.overlayLength,
            "breakLength": 600000,
            "unlockAfter": world.unlockAfter,
            "cycles": 3
        });
        world.begin(data.mode, data.loops, data.length);
        // A quiet minute after the last expected entry shows that nothing more follows.
        world.runUntil(expected.trace[expected.trace.length - 1].t + 60000, expected.cancelAt);
        compare(world.lines(world.entries).join("\n"), world.lines(expected.trace).join("\n"));
    }

    name: "ControllerTrace"

    TimerWorld {
        id: world

        testCase: testCase
    }
}
