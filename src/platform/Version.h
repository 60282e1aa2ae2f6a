#pragma once

#include <QString>

// The product version is compiled in from the project version; Linux
// executables carry no version resource to read.
namespace version {

// "%d.%02d.%02d.%02d": 2.1.3.4 gives "2.01.03.04".
QString format(int major, int minor, int release, int build);

// A main window's caption: the program name, " V" and the first four
// characters of the version text, so 1.02.03.04 reads "Vestibo V1.02".
QString caption(const QString& programName, const QString& versionText);

// The product version of an executable: the compiled-in version for the
// running program, an empty text for any other file.
QString ofExecutable(const QString& fileName);

// The running program's own file.
QString runningExecutable();

} // namespace version
