#include "VestiboFixture.h"

#include "support/TextRoom.h"
#include "support/TextSources.h"

namespace {

class WindowTexts : public VestiboFixture, public ::testing::WithParamInterface<TextSource>
{
};

} // namespace

TEST_P(WindowTexts, EveryTextHasRoom)
{
    withLanguageFile = false;
    useTextSource(dir, GetParam(), QStringLiteral(SHIPPED_WORK_DIR));
    start();
    firstTick();
    // Without a language file the start says so; the built-in texts stay.
    dialogs.messages.removeAll(QStringLiteral("Language file error / chybí jazykový soubor"));
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    const QStringList found = textsWithoutRoomInWindows(&main(), main().PageControl1, program->forms().windows());
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vestibo, WindowTexts, ::testing::ValuesIn(textSources), textSourceName);
