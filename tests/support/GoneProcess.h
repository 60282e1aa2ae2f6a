#pragma once

#include <QProcess>
#include <gtest/gtest.h>

// The id of a process that has ended, as a lock left by a crashed start
// names it.
inline qint64 goneProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    EXPECT_TRUE(process.waitForStarted());
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return pid;
}
