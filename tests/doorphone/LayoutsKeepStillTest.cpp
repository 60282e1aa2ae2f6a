/*
 * Checks that mode switches, firmware text, panel pictures, credits and logos on the main window
 * and the about box leave every control where it was, once for each entry of textSources. Each
 * test passes expectNoStepMovesAControl a list of labelled steps, and the helpers call tick()
 * after each change so the window settles before positions are compared. Each test then checks
 * that a file dialog was requested only when the parameter has a file, and that no message
 * appeared.
 */
#include "VestiboFixture.h"

#include "common/TForm2.h"
#include "support/StillLayoutsFixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

class LayoutsKeepStill : public StillLayoutsFixture<VestiboFixture>
{
protected:
    // Clicks the radio button found by object name with a real mouse event, so its click handlers
    // run as they would for a user.
    void click(const char* radio)
    {
        QTest::mouseClick(main().control<QRadioButton>(radio), Qt::LeftButton);
        tick();
    }

    // Sets the firmware text on Transfer directly, with no control involved, then ticks so the
    // window reacts to the new version.
    void firmware(const char* version)
    {
        main().Transfer.FirmwareText = QString::fromLatin1(version);
        tick();
    }
};

} // namespace

// Groups set in force and out of it, the panel pictures and a chosen logo.
TEST_P(LayoutsKeepStill, TheMainWindowsRulesAndPicturesMoveNoControl)
{
    const QString logo = picture("logo.bmp", QSize(120, 40));
    // Starting at 4.0 means the later 3.2 and 3.3 steps are real changes.
    firmware("4.0");
    expectNoStepMovesAControl(&main(), {
        {1, "switch mode Button clicked", [&] { click("RadioButton15"); }},
        {1, "switch mode Switch clicked", [&] { click("RadioButton12"); }},
        {1, "firmware 3.2", [&] { firmware("3.2"); }},
        {1, "firmware 3.3", [&] { firmware("3.3"); }},
        {1, "camera mode from a file",
         [&] {
             // Camera mode is checked through the fields table rather than clicked, so tick() is
             // called by hand here.
             main().fields().setChecked(u"RadioButton13", true);
             tick();
         }},
        {1, "switch mode Switch again", [&] { click("RadioButton12"); }},
        {3, "a panel of 1 button", [&] { main().prepnitl(1); }},
        {3, "a panel of 2 buttons", [&] { main().prepnitl(2); }},
        {3, "a panel of 4 buttons", [&] { main().prepnitl(4); }},
        {0, "a logo chosen",
         [&] {
             // Queues the path the next file dialog returns, so the click picks this logo without
             // a user.
             dialogs.answerFile(logo);
             QTest::mouseClick(main().control<QLabel>("Image1"), Qt::LeftButton);
         }},
    });
    // Without a language file there is no logo to choose.
    EXPECT_EQ(dialogs.fileRequests.size(), GetParam().file ? 1 : 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_P(LayoutsKeepStill, TheAboutBoxsCreditsAndLogoMoveNoControl)
{
    TForm2& about = *program->forms().Form2;
    const QString logo = picture("about.bmp", QSize(60, 30));
    about.show();
    // Positions are only compared on a window that has been exposed and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    expectNoStepMovesAControl(&about, {
        {-1, "the credits shown", [&] { about.showCredits(); }},
        {-1, "the credits gone", [&] { about.Timer1Timer(); }},
        {-1, "a logo chosen",
         [&] {
             dialogs.answerFile(logo);
             // Shift goes with the left button for the about box logo, as in the menu tests.
             about.Image1MouseUp(Qt::LeftButton, Qt::ShiftModifier);
         }},
    });
    EXPECT_EQ(dialogs.fileRequests.size(), GetParam().file ? 1 : 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    about.close();
}

// Runs every test once per text source, each named by textSourceName.
INSTANTIATE_TEST_SUITE_P(Vestibo, LayoutsKeepStill, ::testing::ValuesIn(textSources), textSourceName);
