#pragma once

#include <QString>

namespace adapter {

// Says why the device node behind `path` (a link is followed) can't be used,
// for a log line or a message: the node, its owner, group and mode for a
// permission problem, "in use" when another program holds it.
QString describeNodeProblem(const QString& path, int error);

} // namespace adapter
