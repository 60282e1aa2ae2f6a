#pragma once

#include "platform/ErrorEdge.h"

// An error raised by the control kit ("Not enough timers available",
// "'x' is not a valid integer value"); its text is what the user is shown.
class KitError : public AppError
{
public:
    using AppError::AppError;
};
