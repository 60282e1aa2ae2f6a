#pragma once

#include <chrono>
#include <functional>

// Calls into the sound system run on sound threads: a sound server that
// hangs can hold such a call for ever, and the window's thread must never be
// held past a play's bound.
namespace sound {

// Runs `job` on a sound thread and waits for it, user input held back, until
// it is done or `bound` has passed; true when it was done. A job still
// running at the bound is left to its thread, which takes no other job until
// this one ends, so the job must own all it uses. A thread still held in a
// job when the program ends ends the process with the program's exit status,
// before the sound system's own teardown pulls its objects from under the job.
bool runOnSoundThread(std::function<void()> job, std::chrono::milliseconds bound);

} // namespace sound
