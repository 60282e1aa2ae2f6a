/*
 * Tests the dialog that plays the doorphone's sample tones from the main menu. RecordingPlayer
 * becomes the global sound player for the length of each test and records the paths it is asked to
 * play, instead of playing them. HeldToneSamples instead installs the program's own SamplePlayer
 * over a sound system that can hold calls, which shows how a play that never starts is handled.
 * Tests press the dialog's buttons from a timer, because triggering the menu item blocks until the
 * modal dialog closes.
 */
#include "VestiboFixture.h"

#include "doorphone/TForm3.h"
#include "platform/SamplePlayer.h"
#include "platform/Sound.h"
#include "support/HeldSoundSystem.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Registration happens in the constructor and removal in the destructor, so the player is in place
// for exactly as long as the fixture lives.
class RecordingPlayer final : public sound::Player
{
public:
    RecordingPlayer() { sound::setPlayer(this); }
    ~RecordingPlayer() override { sound::setPlayer(nullptr); }
    int outputDeviceCount() override { return devices; }
    void playFileSync(const QString& path) override { played.append(path); }

    // The device count returned to the program. Setting it to 0 makes the menu item refuse to open
    // the dialog.
    int devices = 1;
    QStringList played;
};

class ToneSamples : public VestiboFixture
{
protected:
    RecordingPlayer player;
};

// The programs' own player over a sound system that can hold its calls. It
// finds the device at once, but gives up a play as soon as it is asked.
class HeldToneSamples : public VestiboFixture
{
protected:
    HeldToneSamples() { sound::setPlayer(&player); }
    // Held calls are released and the test waits until none remain and every output is closed.
    // Only then can the fixture and the sound system go away.
    ~HeldToneSamples() override
    {
        sound::setPlayer(nullptr);
        system->release();
        EXPECT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 0 && system->openOutputs() == 0; }));
    }

    std::shared_ptr<HeldSoundSystem> system = std::make_shared<HeldSoundSystem>();
    // This member must stay declared after system, since its initializer takes system, which is
    // built first in declaration order.
    sound::SamplePlayer player{system, {std::chrono::minutes(1), std::chrono::milliseconds(0)}};
};

} // namespace

TEST_F(ToneSamples, WithoutASoundDeviceTheMenuOnlyTells)
{
    start();
    // The count is set after start(), so only the menu's device check sees no device.
    player.devices = 0;
    main().Ukzkytn1->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"Nelze přehrávat zvukové soubory, zvuková karta není nainstalovaná"});
    EXPECT_FALSE(program->forms().Form3->isVisible());
}

TEST_F(ToneSamples, EachButtonPlaysItsFileFromTheWorkingFolder)
{
    start();
    dir.write("pickup.wav", "RIFF"); // found whatever the case of its name
    auto* samples = program->forms().Form3;
    // A zero-delay timer fires once the dialog's modal loop is running. The buttons are then
    // clicked inside it, and Button11 closes the dialog.
    QTimer::singleShot(0, samples, [samples] {
        for (QPushButton* b : samples->Buttons)
            b->click();
        samples->Button11->click();
    });
    main().Ukzkytn1->trigger();
    ASSERT_EQ(player.played.size(), 10);
    EXPECT_EQ(player.played.at(0), dir.file("pickup.wav"));
    // The path is passed on even though no file exists there, so the tenth button still counts as
    // a play.
    EXPECT_EQ(player.played.at(9), dir.path() + "/LockOpen.WAV"); // missing: the player gives its alert
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The first click's play is held; the clicks after it give up at once rather
// than each wait in the sound system in turn.
TEST_F(HeldToneSamples, ASampleWhoseOutputNeverStartsGivesTheDialogBackAndHoldsItOnce)
{
    start();
    // Real shipped files are copied in, so each play reaches the sound system instead of stopping
    // at a missing file.
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(QFile::copy(QStringLiteral(SHIPPED_WORK_DIR "/") + doorphone::TForm3::soundFile(i),
                                dir.file(doorphone::TForm3::soundFile(i))));
    system->holdStarts(10);
    auto* samples = program->forms().Form3;
    // The device query already runs the event loop, before the dialog is up.
    QTimer whenShown;
    // A polling timer waits until the dialog is visible, because a single-shot timer could fire
    // during the device query before the dialog exists.
    whenShown.callOnTimeout(samples, [&whenShown, samples] {
        if (!samples->isVisible())
            return;
        whenShown.stop();
        for (QPushButton* b : samples->Buttons)
            b->click();
        samples->Button11->click();
    });
    whenShown.start(0);
    main().Ukzkytn1->trigger();
    EXPECT_FALSE(whenShown.isActive());
    EXPECT_FALSE(samples->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Only the first play is held in the sound system, and its call stays counted until the
    // fixture releases it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return system->heldCalls() == 1; }));
    EXPECT_EQ(system->calls(), 2); // the device query and the first play
}

TEST_F(ToneSamples, EveryButtonHasItsCaptionAndPlaysItsOwnFile)
{
    const struct
    {
        const char* button;
        const char* caption;
        const char* file;
    } samples[] = {
        {"Button1", "Vyzvednutí linky", "PickUp.WAV"},
        {"Button2", "Zavěšení linky", "HangUp.WAV"},
        {"Button3", "Potvrzení", "Confirm.WAV"},
        {"Button4", "Chyba", "Error.WAV"},
        {"Button5", "Prázdná paměť", "Buttonerror.WAV"},
        {"Button6", "Upozornění na konec hovoru", "Allert.WAV"},
        {"Button7", "Připojení linky (reset)", "PowerOn.WAV"},
        {"Button8", "Vstup do programování", "OnProgram.WAV"},
        {"Button9", "Programovací tón", "Programming.WAV"},
        {"Button10", "Otevření zámku", "LockOpen.WAV"},
    };
    start();
    for (const auto& s : samples)
        dir.write(QString::fromLatin1(s.file), "RIFF");
    auto* tones = program->forms().Form3;
    QStringList captions;
    QTimer::singleShot(0, tones, [&] {
        for (const auto& s : samples) {
            auto* button = tones->findChild<QPushButton*>(QString::fromLatin1(s.button));
            // A missing button yields a placeholder caption, so the check reports a mismatch
            // instead of dereferencing null.
            captions.append(button ? button->text() : QStringLiteral("<no %1>").arg(s.button));
            if (button)
                button->click();
        }
        tones->Button11->click();
    });
    main().Ukzkytn1->trigger();
    EXPECT_EQ(tones->windowTitle(), "Ukázky tónů vrátného");
    // One play per button, in button order, each with its own file in the working folder.
    ASSERT_EQ(player.played.size(), std::size(samples));
    ASSERT_EQ(captions.size(), std::size(samples));
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        EXPECT_EQ(captions.at(qsizetype(i)), QString::fromUtf8(samples[i].caption)) << samples[i].button;
        EXPECT_EQ(player.played.at(qsizetype(i)), dir.file(QString::fromLatin1(samples[i].file))) << samples[i].button;
    }
    EXPECT_EQ(tones->Button11->text(), "Storno");
}

TEST_F(ToneSamples, TheDialogShowsItsPictureWhole)
{
    start();
    auto* samples = program->forms().Form3;
    QSize pictureSize;
    QSize shownSize;
    bool shown = false;
    QTimer::singleShot(0, samples, [&] {
        shown = samples->Image1->isVisible();
        pictureSize = samples->Image1->pixmap().size();
        shownSize = samples->Image1->size();
        samples->Button11->click();
    });
    main().Ukzkytn1->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(pictureSize.isEmpty());
    // The label's rectangle must hold the whole pixmap, so no part of the picture is clipped.
    EXPECT_TRUE(QRect(QPoint(), shownSize).contains(QRect(QPoint(), pictureSize)));
}

TEST(ToneSampleFiles, EveryButtonHasItsFileShipped)
{
    for (int i = 1; i <= 10; ++i) {
        // The ten shipped files are looked up under the names that TForm3::soundFile gives for
        // buttons 1 to 10.
        const QString file = QStringLiteral(SHIPPED_WORK_DIR "/") + doorphone::TForm3::soundFile(i);
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }
}
