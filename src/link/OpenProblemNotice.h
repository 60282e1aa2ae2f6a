#pragma once

#include <QString>

// Tells whoever started the program from a terminal why the adapter can't be
// opened, where the window says only "Communication error": one line on the
// standard error output, written again only when the reason changes, however
// often the program retries the open.
class OpenProblemNotice
{
public:
    // After each open: the reason it failed for (adapter::lastOpenProblem),
    // empty when it succeeded or found no adapter at all. Once the reason is
    // gone, its return is news again.
    void note(const QString& problem);

private:
    QString last_;
};
