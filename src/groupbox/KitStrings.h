#pragma once

#include <QString>

// The kit's small text helpers for names and folders. The path delimiter is
// the platform's '/'; the names say "backslash" as everywhere else in the kit.

// True when Text is empty or holds nothing but blanks (character 32); a tab
// counts as text.
bool IsBlank(const QString& text);

// Removes every character up to and including the blank from both ends.
QString TrimText(const QString& text);

// Text ending in the path delimiter: unchanged when it is not blank and
// already ends in one, otherwise with one appended (a blank text included).
QString WithBackslash(const QString& text);

// Text without one trailing path delimiter; a blank text stays as it is.
QString WithoutBackslash(const QString& text);
