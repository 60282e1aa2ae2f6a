#pragma once

#include <QString>

#include <functional>

// What the programs hand to the desktop: documents, web pages and mail
// addresses are opened by the desktop's handler; the other program of the
// pair is started as a process. Failures are not reported, as callers expect.
namespace shell {

enum class Kind { Open, StartProgram };

struct Request
{
    Kind kind;
    QString target;
};

// Opens a document (a local file), a web address or a "mailto:" address.
// A local file that does not exist is ignored. Never runs a program.
void ShellOpen(const QString& target);

// Starts an executable without arguments, detached from this process.
void StartProgram(const QString& executable);

// Tests replace the desktop with a recorder; an empty function restores it.
void setHandler(std::function<void(const Request&)> handler);

} // namespace shell
