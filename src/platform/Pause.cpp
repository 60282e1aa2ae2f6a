/*
 * Blocks the calling thread; a zero or negative time returns at once.
 */
#include "Pause.h"

#include <QThread>

namespace platform {

void Sleep(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace platform
