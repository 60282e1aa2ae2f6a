#include "KeypadChoices.h"

namespace keypad {

const QStringList& timeItems()
{
    static const QStringList items = {"0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                      "10", "15", "20", "25", "30", "40", "50", "60", "80", "99"};
    return items;
}

const QStringList& holdItems()
{
    static const QStringList items = {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5",
                                      "4", "4.5", "5", "6", "7", "8", "9", "10"};
    return items;
}

const QStringList& modeItems()
{
    static const QStringList items = {"1 impuls", "2 impulses", "On-Off"};
    return items;
}

const QStringList& keyGapItems()
{
    static const QStringList items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return items;
}

const std::vector<ChoiceBox>& choiceBoxes()
{
    static const std::vector<ChoiceBox> boxes = {
        {u"ComboBox1", &timeItems(), 5},   // on-time of the keypad's switch
        {u"ComboBox2", &timeItems(), 5},   // on-time driven by the door unit
        {u"ComboBox3", &timeItems(), 5},   // on-time driven by the outgoing button
        {u"ComboBox4", &modeItems(), 0},   // switch mode
        {u"ComboBox5", &timeItems(), 5},   // time between pulses
        {u"ComboBox6", &timeItems(), 5},   // delay when driven by the door unit
        {u"ComboBox7", &holdItems(), 0},   // button hold time
        {u"ComboBox8", &keyGapItems(), 1}, // time between key presses
    };
    return boxes;
}

const ChoiceBox* findChoiceBox(QStringView name)
{
    for (const ChoiceBox& box : choiceBoxes()) {
        if (name == QStringView(box.name))
            return &box;
    }
    return nullptr;
}

} // namespace keypad
