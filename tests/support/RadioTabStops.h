#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

// Every group of radio buttons in `root` has its checked button as its only
// tab stop, and the stop follows the check; each group is left as found.
inline void expectOnlyTheCheckedRadioIsATabStop(QWidget* root)
{
    const auto isStop = [](QAbstractButton* b) { return (b->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; };
    int groups = 0;
    for (QButtonGroup* group : root->findChildren<QButtonGroup*>()) {
        QAbstractButton* checked = group->checkedButton();
        if (!qobject_cast<QRadioButton*>(checked))
            continue;
        ++groups;
        SCOPED_TRACE(checked->objectName().toStdString());
        for (QAbstractButton* button : group->buttons())
            EXPECT_EQ(isStop(button), button == checked) << button->objectName().toStdString();
        for (QAbstractButton* other : group->buttons()) {
            if (other == checked || other->isHidden())
                continue;
            other->setChecked(true);
            EXPECT_TRUE(isStop(other)) << other->objectName().toStdString();
            EXPECT_FALSE(isStop(checked));
            checked->setChecked(true);
            EXPECT_TRUE(isStop(checked));
            EXPECT_FALSE(isStop(other));
        }
    }
    EXPECT_GT(groups, 0);
}
