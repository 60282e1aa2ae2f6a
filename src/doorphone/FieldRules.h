#pragma once

#include "InputRules.h"

#include <QString>

#include <vector>

namespace doorphone {

// The typed length limit, key filter and exit check of each editable setting
// field of the main window.
struct FieldRule
{
    const char* name;
    int maxLength;
    KeyFilter filter;
    ExitCheck check;
};

const std::vector<FieldRule>& fieldRules();
const FieldRule* findFieldRule(const QString& name);

// The visible time choices and their hidden twins, in copy order.
struct TwinPair
{
    const char* combo;
    const char* twin;
};
const std::vector<TwinPair>& timeTwins();

} // namespace doorphone
