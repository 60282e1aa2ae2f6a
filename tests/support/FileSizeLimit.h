#pragma once

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

// No file of this process grows past `bytes` while the guard lives, as a
// full disk stops a save part-way on any file system: a write past the limit
// fails with EFBIG instead of ending the process (SIGXFSZ is ignored
// meanwhile). The limit and the signal's handling come back afterwards, so
// the rest of the test is unharmed; each test runs in its own process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0)
            throw std::runtime_error("cannot read the file-size limit");
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("cannot set the file-size limit");
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};
