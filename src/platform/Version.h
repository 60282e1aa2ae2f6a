#pragma once

#include <QString>

// The product version is compiled in from the project version; Linux
// executables carry no version resource to read.
namespace version {

// "%d.%02d.%02d.%02d": 2.1.3.4 gives "2.01.03.04".
QString format(int major, int minor, int release, int build);

// The product version of an executable: the compiled-in version for the
// running program, an empty text for any other file.
QString ofExecutable(const QString& fileName);

// The running program's own file.
QString runningExecutable();

} // namespace version
