/*
 * Runs the shared window-text check over Vestibo's windows once per text source, expecting no text
 * without room when the shipped work folder is used.
 */
#include "VestiboFixture.h"

#include "support/WindowTextsFixture.h"

namespace {
using WindowTexts = WindowTextsFixture<VestiboFixture>;
} // namespace

TEST_P(WindowTexts, EveryTextHasRoom)
{
    const QStringList found = textsWithoutRoomEverywhere(QStringLiteral(SHIPPED_WORK_DIR));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vestibo, WindowTexts, ::testing::ValuesIn(textSources), textSourceName);
