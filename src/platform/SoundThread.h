#pragma once

#include <chrono>
#include <functional>

// Calls into the sound system run on sound threads: a sound server that
// hangs can hold such a call for ever, and the window's thread must never be
// held past a play's bound.
namespace sound {

// Runs `job` on a sound thread and waits for it, user input held back, until
// it is done or `bound` has passed; true when it was done. A job still
// running at the bound is left to its thread, so the job must own all it
// uses. Until that job ends the sound system counts as held: every later call
// gives up at once, false without running its job, so a stalled sound server
// holds the window once however often the user asks meanwhile, and one thread
// waits in it; calls run again once it comes back. A job held longer than
// `lostAfter` (the sound system's own) is taken as lost for good: it is left
// to its thread, and the next call runs on a new one. A thread still held in
// a job when the program ends ends the process with the program's exit
// status, before the sound system's own teardown pulls its objects from under
// the job.
bool runOnSoundThread(std::function<void()> job, std::chrono::milliseconds bound, std::chrono::milliseconds lostAfter);

} // namespace sound
