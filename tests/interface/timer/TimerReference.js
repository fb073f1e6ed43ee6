.pragma library

// What one run of the break timer must send out, worked out from the timer's rules
// alone, without running it. Each entry is { t: ms after the start, what: text }.
//
// run: { mode: 0 reminder, 1 forced break, 2 lock; loops: 0, 1, 2 or -1; length: ms }
// world: how the surroundings answer: { overlay: ms the final overlay shows,
//   breakLength: ms, unlockAfter: ms from the lock to the right answer,
//   cycles: after how many cycles an endless run is cancelled }
//
// Returns { trace, cancelAt }: cancelAt is when the endless run is cancelled (-1: never).

const countdownSound = "sound qrc:/audio/sounds_timer_countdown.mp3";

function expect(run, world) {
    const trace = [];
    const at = (t, what) => trace.push({ t: t, what: what });
    const endless = run.loops < 0;
    let loopsLeft = run.loops;
    let cycles = 0;
    let start = 0;
    let cancelAt = -1;

    at(0, "status 1");
    for (;;) {
        cycles += 1;
        let end; // when the cycle is over and the loop count is looked at
        const zero = start + run.length;
        if (run.mode === 0) {
            at(zero, "usage 24 0");
            at(zero, "overlay breakReminder");
            end = zero;
        } else {
            if (run.length > 301000)
                at(zero - 301000, "overlay fiveMinReminder");
            at(zero - 61000, "overlay oneMinReminder");
            const last = zero - 6000;
            at(last, "status 3");
            at(last, "closeArithmetic");
            at(last, "closeStopTimer");
            at(last, "closeWindow");
            at(last, "overlay fiveSecCountdown");
            const rest = last + world.overlay + 500;
            at(rest, "completed fiveSecCountdown");
            at(rest, "usage 24 " + run.mode);
            at(rest, "status 4");
            if (run.mode === 2) {
                at(rest, "window monitorLock");
                at(rest + world.unlockAfter, "status 0");
                break; // the lock never repeats
            }
            at(rest, "window tenMinBreak");
            end = rest + world.breakLength;
            at(end, "closeArithmetic");
            at(end, "timeUp");
            at(end, countdownSound);
        }

        if (endless && cycles === world.cycles) {
            // The next cycle has begun when the run is cancelled half a second later.
            if (run.mode !== 0)
                at(end, "status 1");
            cancelAt = end + 500;
            at(cancelAt, "status 0");
            break;
        }
        if (loopsLeft === 0) {
            at(end, "status 0");
            break;
        }
        if (loopsLeft > 0) {
            loopsLeft -= 1;
            at(end, "loops " + loopsLeft);
        }
        if (run.mode !== 0)
            at(end, "status 1");
        start = end;
    }
    return { trace: trace, cancelAt: cancelAt };
}
