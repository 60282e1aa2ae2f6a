#include "common/TForm8.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The intro window lies on top of everything while a program starts; a box
// that waits for the user must not lie under it.
TEST(IntroWindow, GivesWayToAMessageBoxForGood)
{
    TForm8 intro;
    intro.show();
    intro.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&intro));
    bool introWithTheBox = true;
    bool boxSeen = false;
    QTimer poll;
    poll.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        boxSeen = true;
        introWithTheBox = intro.isVisible();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    // The real box, not a test's answer: it belongs to no tool window, so it
    // stays while the intro window goes.
    dialogs::ShowMessage(QStringLiteral("Nebyl vybrán žádný soubor"));
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(introWithTheBox);
    EXPECT_FALSE(intro.isVisible());
}
