#pragma once

#include "platform/ErrorEdge.h"

#include <QString>

#include <functional>

// The text of the error of kind `Error` that `action` raises, or `none` when
// it raises none.
template <typename Error = AppError>
QString errorOf(const std::function<void()>& action, const QString& none = QStringLiteral("no error"))
{
    try {
        action();
    } catch (const Error& e) {
        return e.text();
    }
    return none;
}
