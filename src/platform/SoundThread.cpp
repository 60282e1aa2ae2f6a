#include "SoundThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace sound {
namespace {

// How long the program's end waits for its sound threads to finish.
constexpr std::chrono::milliseconds EndGrace{1000};

// A thread with its own event loop. Qt's sound objects that its jobs make
// live on it: their timers and their reconnection to a restarted server run
// there while the thread waits between jobs.
struct Worker
{
    Worker()
    {
        context.moveToThread(&thread);
        thread.setObjectName(QStringLiteral("sound"));
        thread.start();
    }

    QThread thread;
    QObject context; // jobs are queued to it
    std::atomic<bool> busy = false;
    QDeadlineTimer lostAt; // when its job is taken as lost for good
    bool lingering = false; // did not end with the application
};

// Every sound thread not yet ended: the last one takes the calls, the ones
// before it hold jobs taken as lost. A worker is deleted only once its thread
// has ended: a QThread destroyed while it runs ends the program.
std::vector<Worker*>& workers()
{
    static std::vector<Worker*> all;
    return all;
}

// One wait of the window's thread for a job.
struct Call
{
    std::mutex mutex;
    QEventLoop* waiting = nullptr; // cleared when the caller stops waiting
    bool done = false;
};

bool heldInSoundSystem()
{
    return std::any_of(workers().begin(), workers().end(), [](const Worker* w) { return w->busy.load() || w->lingering; });
}

// At exit, the sound system's static objects are torn down under a thread
// still waiting inside them, and libpulse then aborts. While such a thread is
// left, the process ends before that teardown, with the status it was given.
void endBeforeTeardown(int status, void*)
{
    if (!heldInSoundSystem())
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

// Exit handlers run last registered first, so the guard is registered again
// whenever a thread is left in the sound system and when the application
// ends: after the sound system's own static objects exist.
void guardTheExit()
{
    on_exit(endBeforeTeardown, nullptr);
}

// Ends the idle sound threads while the application is still whole; one that
// does not end in time is taken as held in the sound system.
void endSoundThreads()
{
    for (Worker* w : workers())
        w->thread.quit();
    const QDeadlineTimer deadline(EndGrace);
    std::erase_if(workers(), [&deadline](Worker* w) {
        if (!w->thread.wait(deadline)) {
            w->lingering = true;
            return false;
        }
        delete w;
        return true;
    });
    if (!workers().empty())
        guardTheExit();
}

// The thread for the next call; none while the last call is still held in
// the sound system and may yet come back.
Worker* threadForCall()
{
    std::vector<Worker*>& all = workers();
    if (all.empty()) {
        qAddPostRoutine(endSoundThreads);
    } else {
        Worker* const last = all.back();
        // Lost jobs that came back after all have ended their threads.
        std::erase_if(all, [last](Worker* w) {
            if (w == last || !w->thread.isFinished())
                return false;
            delete w;
            return true;
        });
        const bool busy = last->busy.load();
        if (last->lingering || (busy && !last->lostAt.hasExpired()))
            return nullptr;
        if (!busy)
            return last;
        // Its thread ends should the job ever come back.
        last->thread.quit();
    }
    all.push_back(new Worker);
    return all.back();
}

} // namespace

bool runOnSoundThread(std::function<void()> job, std::chrono::milliseconds bound, std::chrono::milliseconds lostAfter)
{
    Worker* const worker = threadForCall();
    if (!worker)
        return false;
    worker->busy = true;
    worker->lostAt.setRemainingTime(lostAfter);
    QEventLoop loop;
    const auto call = std::make_shared<Call>();
    call->waiting = &loop;
    QMetaObject::invokeMethod(&worker->context, [job = std::move(job), call, worker] {
        job();
        worker->busy = false;
        const std::lock_guard lock(call->mutex);
        call->done = true;
        if (call->waiting)
            QMetaObject::invokeMethod(call->waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer bounds;
    bounds.setSingleShot(true);
    QObject::connect(&bounds, &QTimer::timeout, &loop, &QEventLoop::quit);
    bounds.start(bound);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    const std::lock_guard lock(call->mutex);
    call->waiting = nullptr;
    if (!call->done)
        guardTheExit();
    return call->done;
}

} // namespace sound
