#pragma once

#include <QStringList>
#include <QStringView>

#include <vector>

// The keypad's eight choice boxes, their item lists and their default items.
namespace keypad {

struct ChoiceBox
{
    const char16_t* name;     // "ComboBox1" .. "ComboBox8"
    const QStringList* items;
    int defaultIndex;
};

// Seconds: "0.5", "1" .. "10", "15", "20", "25", "30", "40", "50", "60", "80", "99".
const QStringList& timeItems();
// Seconds in half-second steps up to 5, then whole ones: "0", "0.5" .. "5", "6" .. "10".
const QStringList& holdItems();
// "1 impuls", "2 impulses", "On-Off".
const QStringList& modeItems();
// Seconds: "1" .. "10".
const QStringList& keyGapItems();

// ComboBox1 to ComboBox8, in number order.
const std::vector<ChoiceBox>& choiceBoxes();
// nullptr for a name that is no choice box.
const ChoiceBox* findChoiceBox(QStringView name);

} // namespace keypad
