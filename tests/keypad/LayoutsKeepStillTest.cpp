#include "TastoraFixture.h"

#include "support/StillLayoutsFixture.h"

#include <QCheckBox>

namespace {

class LayoutsKeepStill : public StillLayoutsFixture<TastoraFixture>
{
protected:
    // As a click would, also while its page is not in view.
    void click(const char* box) { control<QCheckBox>(box)->click(); }
};

} // namespace

// The door-unit check boxes enable and disable whole groups of both pages.
TEST_P(LayoutsKeepStill, TheDoorUnitChecksMoveNoControl)
{
    expectNoStepMovesAControl(&main(), {
        {0, "door unit attached", [&] { click("CheckBox2"); }},
        {0, "its outgoing on-time", [&] { click("CheckBox5"); }},
        {0, "the on-time again", [&] { click("CheckBox5"); }},
        {0, "door unit away", [&] { click("CheckBox2"); }},
        {1, "door unit attached", [&] { click("CheckBox2"); }},
        {1, "door unit away", [&] { click("CheckBox2"); }},
    });
}

INSTANTIATE_TEST_SUITE_P(Tastora, LayoutsKeepStill, ::testing::ValuesIn(textSources), textSourceName);
