#include "common/SchemeColors.h"
#include "common/TextContrast.h"

#include <gtest/gtest.h>

// Pairs whose contrast the accessibility guidelines quote.
TEST(TextContrast, KnownPairs)
{
    const struct
    {
        QColor a;
        QColor b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0xDD, 0xDD, 0xDD), QColor(0xDD, 0xDD, 0xDD), 1.0},
        {Qt::red, Qt::white, 4.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01)
            << c.a.name().toStdString() << " on " << c.b.name().toStdString();
}

// On every scheme, disabled text reads (3:1 against the background) and still
// looks disabled: a grey that stands as far from the enabled black text, and
// lighter than it. Enabled black text reads at 4.5:1 or better.
TEST(TextContrast, DisabledTextReadsOnEveryScheme)
{
    for (std::size_t n = 1; n <= SchemeColors.size(); ++n) {
        const QColor scheme = SchemeColors.at(n - 1);
        const QColor disabled = disabledTextColor(scheme);
        EXPECT_GE(contrastRatio(disabled, scheme), 3.0) << "scheme " << n;
        EXPECT_GE(contrastRatio(disabled, Qt::black), 3.0) << "scheme " << n;
        EXPECT_LT(relativeLuminance(disabled), relativeLuminance(scheme)) << "scheme " << n;
        EXPECT_EQ(disabled.red(), disabled.green()) << "scheme " << n;
        EXPECT_EQ(disabled.green(), disabled.blue()) << "scheme " << n;
        EXPECT_GE(contrastRatio(Qt::black, scheme), 4.5) << "scheme " << n;
    }
}

// A lighter background gets a lighter grey.
TEST(TextContrast, DisabledTextFollowsTheBackgroundsLightness)
{
    EXPECT_GT(disabledTextColor(SchemeColors.at(1)).red(), disabledTextColor(SchemeColors.at(0)).red());
    EXPECT_GT(disabledTextColor(SchemeColors.at(0)).red(), disabledTextColor(SchemeColors.at(8)).red());
    EXPECT_GT(disabledTextColor(Qt::white).red(), disabledTextColor(SchemeColors.at(1)).red());
}
