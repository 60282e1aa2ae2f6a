#include "common/SteadyLabel.h"

#include <QFont>
#include <QGridLayout>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

void setBold(QWidget& widget, bool bold)
{
    QFont weight;
    weight.setBold(bold);
    widget.setFont(weight);
}

} // namespace

// A group made bold and plain again, as the rules of a group in force do:
// its labels ask the same room, and its controls keep their places.
TEST(SteadyLabel, AGroupsWeightMovesNoControl)
{
    const char* const texts[] = {"Password in DAY+NIGHT mode:", "Switch-on code by phone:", "1\n2", "", "W"};
    for (const char* text : texts) {
        QWidget group;
        auto* grid = new QGridLayout(&group);
        auto* label = new SteadyLabel(&group);
        label->setText(QString::fromUtf8(text));
        auto* field = new QLineEdit(&group);
        field->setFixedWidth(60);
        grid->addWidget(label, 0, 0);
        grid->addWidget(field, 0, 1);
        group.show();
        group.adjustSize();
        grid->activate();
        const QSize hint = label->sizeHint();
        const QSize minimum = label->minimumSizeHint();
        const QSize size = group.size();
        const QRect place = field->geometry();
        for (const bool bold : {true, false}) {
            setBold(group, bold);
            group.adjustSize();
            grid->activate();
            EXPECT_EQ(label->font().bold(), bold) << text;
            EXPECT_EQ(label->sizeHint(), hint) << text << ' ' << bold;
            EXPECT_EQ(label->minimumSizeHint(), minimum) << text << ' ' << bold;
            EXPECT_EQ(group.size(), size) << text << ' ' << bold;
            EXPECT_EQ(field->geometry(), place) << text << ' ' << bold;
        }
    }
}

// Plain, it asks the room of its text in bold, not less than a plain label.
TEST(SteadyLabel, AsksTheRoomOfItsBoldText)
{
    SteadyLabel steady;
    QLabel plain;
    for (QLabel* label : {static_cast<QLabel*>(&steady), &plain})
        label->setText(QStringLiteral("Password in DAY+NIGHT mode:"));
    QFont bold = plain.font();
    bold.setBold(true);
    EXPECT_GT(steady.sizeHint().width(), plain.sizeHint().width());
    plain.setFont(bold);
    EXPECT_EQ(steady.sizeHint(), plain.sizeHint());
}
