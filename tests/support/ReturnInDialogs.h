#pragma once

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Runs `open`, which shows `dialog` modally, and once it is on screen gives
// each control that Tab reaches, push buttons aside, the focus and a Return:
// no button may act, nor be the dialog's default. Closes the dialog then.
inline void expectReturnPressesNoButton(QDialog* dialog, const std::function<void()>& open)
{
    bool seen = false;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (!dialog->isVisible())
            return;
        poll.stop();
        seen = true;
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (QPushButton* button : buttons) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
            clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        }
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            if (qobject_cast<QPushButton*>(control) || !control->isVisibleTo(dialog) || !control->isEnabled()
                || (control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || control->focusProxy())
                continue;
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Return);
            QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
            for (std::size_t i = 0; i < clicks.size(); ++i)
                EXPECT_EQ(clicks[i]->count(), 0) << "Return in " << control->objectName().toStdString()
                                                 << " pressed " << buttons[qsizetype(i)]->objectName().toStdString();
        }
        dialog->close();
    });
    poll.start(0);
    open();
    EXPECT_TRUE(seen);
}
