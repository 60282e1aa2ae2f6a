#include "OpenProblemNotice.h"

#include <cerrno>
#include <cstdio>

void OpenProblemNotice::note(const QString& problem)
{
    if (problem == last_)
        return;
    last_ = problem;
    if (problem.isEmpty())
        return;
    // The program's own name, as the user typed it to start it.
    std::fprintf(stderr, "%s: the Orvex adapter can't be opened: %s\n", program_invocation_short_name,
                 problem.toLocal8Bit().constData());
}
