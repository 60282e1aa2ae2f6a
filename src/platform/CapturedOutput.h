#pragma once

#include <QByteArray>
#include <QString>

#include <thread>

// A path that a writer which only writes to files (a print engine) can be
// pointed at, whose bytes are collected in memory and reach no disk: the
// write end of a pipe that a thread of its own drains. No full disk and no
// file-size limit can cut what is written there, so what the writer made
// is whole, and the caller decides where it goes.
class CapturedOutput
{
public:
    // Raises AppError when the system gives no pipe or thread.
    CapturedOutput();
    // Whatever was written and not taken is dropped.
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Where to write; a writer may open and close it once.
    const QString& path() const { return path_; }

    // Everything written to the path. Call it once the writer has closed
    // the path: it waits for the last byte.
    QByteArray take();

private:
    void stop();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    QString path_;
    QByteArray bytes_;
    std::thread reader_;
};
