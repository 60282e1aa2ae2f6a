/*
 * Points file descriptor 2 at the path of a CapturedOutput for as long as the object lives, after
 * saving a copy of the old descriptor. take() puts the old descriptor back and returns what was
 * collected; the destructor puts it back if take() never ran. restore() marks itself done by
 * setting saved_ to -1, so calling it twice is harmless.
 */
#pragma once

#include "platform/CapturedOutput.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

// While it lives, what the process writes to its standard error output is
// collected instead of shown; take() ends that and hands it over.
class CapturedStandardError
{
public:
    CapturedStandardError()
    {
        // Flushed first, so text buffered before the capture still reaches the old output and not
        // the capture.
        std::fflush(stderr);
        const int pipe = ::open(QFile::encodeName(output_.path()).constData(), O_WRONLY | O_CLOEXEC);
        saved_ = ::dup(STDERR_FILENO);
        // The capture counts only if open, dup and dup2 all worked; the opened descriptor is
        // closed either way, since after dup2 descriptor 2 holds its own reference.
        const bool redirected = pipe >= 0 && saved_ >= 0 && ::dup2(pipe, STDERR_FILENO) >= 0;
        if (pipe >= 0)
            ::close(pipe);
        if (!redirected) {
            if (saved_ >= 0)
                ::close(saved_);
            throw std::runtime_error("cannot redirect the standard error output");
        }
    }
    ~CapturedStandardError() { restore(); }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    QByteArray take()
    {
        // Restoring first flushes stderr, so every byte written before take() is already in the
        // output.
        restore();
        return output_.take();
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    CapturedOutput output_;
    // -1 when not redirected, or already restored.
    int saved_ = -1;
};
