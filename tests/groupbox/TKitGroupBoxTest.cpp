#include "KitPaper.h"
#include "KitWidgets.h"

#include "groupbox/KitThemeDrawing.h"
#include "groupbox/TKitGroupBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using enum TKitGroupCaptionAlign;
using Rows = std::vector<std::string>;

constexpr QRgb Text = 0xFF000000;
// A window's own colour for disabled text, unlike the system's grey.
constexpr QRgb WindowGrayText = 0xFF5A5A5B;

// A group box on a host whose font it takes, in the classic colours.
struct Placed
{
    QWidget host;
    TKitGroupBox* box;

    explicit Placed(const QString& caption, QSize size = QSize(60, 40))
    {
        host.setFont(pixelFont());
        host.resize(200, 200);
        box = new TKitGroupBox(caption, &host);
        box->setGeometry(QRect(QPoint(0, 0), size));
        box->setColor(QColor::fromRgb(ClassicColors::Face));
    }

    // The frame line's row: through the middle of the caption band.
    int line() const { return box->CaptionHeight() / 2 - 1; }

    // The host gives its disabled text a colour of its own.
    void setDisabledText(QRgb colour)
    {
        QPalette p = host.palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, colour);
        host.setPalette(p);
    }
};

class GroupBoxDrawing : public ::testing::Test
{
protected:
    const ClassicColors colors;
};

class UnthemedGroupBox : public GroupBoxDrawing
{
protected:
    const KitStyle style{QStringLiteral("windows")};
};

class ThemedGroupBox : public GroupBoxDrawing
{
protected:
    const KitStyle style{QStringLiteral("fusion")};
};

} // namespace

TEST_F(UnthemedGroupBox, ABlankCaptionLeavesTheEtchedFrameOnTheWholeBox)
{
    Placed placed(QStringLiteral("  "), QSize(8, 7));
    EXPECT_FALSE(placed.box->ThemedDrawing());
    EXPECT_EQ(pixelMap(grabbed(*placed.box), EdgeLegend), (Rows{
                                         "SSSSSSSH",
                                         "SHHHHHSH",
                                         "SHFFFFSH",
                                         "SHFFFFSH",
                                         "SHFFFFSH",
                                         "SSSSSSSH",
                                         "HHHHHHHH",
                                     }));
    // The children still lose the caption band at the top.
    EXPECT_EQ(placed.box->contentsMargins(), QMargins(2, placed.box->CaptionHeight() + 2, 2, 2));
}

TEST_F(UnthemedGroupBox, CaptionSitsInAGapOfTheTopLine)
{
    Placed placed(QStringLiteral("W"));
    const QImage image = grabbed(*placed.box);
    const int h = placed.box->CaptionHeight();
    const int d = placed.line();
    EXPECT_EQ(d, h / 2 - 1);
    // The frame line up to the cleared margin 2 pixels before the text.
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(image.pixel(x, d), ClassicColors::Shadow) << x;
    EXPECT_EQ(image.pixel(6, d), ClassicColors::Face);
    EXPECT_EQ(image.pixel(7, d), ClassicColors::Face);
    EXPECT_EQ(image.pixel(58, d), ClassicColors::Shadow);
    EXPECT_EQ(image.pixel(59, d), ClassicColors::Highlight);
    EXPECT_EQ(image.pixel(30, 39), ClassicColors::Highlight);
    EXPECT_EQ(image.pixel(30, 20), ClassicColors::Face);
    // The letter, in the window text colour, inside the band.
    QRect ink;
    EXPECT_GT(countOf(image, Text, {}, &ink), 10);
    EXPECT_GE(ink.left(), 8);
    EXPECT_LE(ink.right(), 20);
    EXPECT_GE(ink.top(), 0);
    EXPECT_LT(ink.bottom(), h);
}

TEST_F(UnthemedGroupBox, DisabledCaptionIsInItsWindowsDisabledTextColour)
{
    Placed placed(QStringLiteral("Wide"));
    const int enabledInk = countOf(grabbed(*placed.box), Text);
    placed.setDisabledText(WindowGrayText);
    placed.box->setEnabled(false);
    const QImage image = grabbed(*placed.box);
    EXPECT_EQ(countOf(image, Text), 0);
    EXPECT_EQ(countOf(image, WindowGrayText), enabledInk);
    EXPECT_EQ(countOf(image, ClassicColors::GrayText), 0);
    // The etched frame stays as it is.
    EXPECT_EQ(image.pixel(0, placed.line()), ClassicColors::Shadow);
}

TEST_F(UnthemedGroupBox, AccelMarksFollowShowAccelChar)
{
    Placed shown(QStringLiteral("&Wide"));
    Placed plain(QStringLiteral("Wide"));
    Placed literal(QStringLiteral("&Wide"));
    literal.box->SetShowAccelChar(false);
    const int underlined = countOf(grabbed(*shown.box), Text);
    EXPECT_GT(underlined, countOf(grabbed(*plain.box), Text));
    EXPECT_GT(countOf(grabbed(*literal.box), Text), underlined);
}

// Each caption's letters lie in its caption area, against the end of the
// area its place names; the frame line runs on the caption's side.
TEST_F(UnthemedGroupBox, TheTwelvePlacesDrawThere)
{
    enum Edge { Left, Right, Top, Bottom, MiddleX, MiddleY };
    const struct
    {
        TKitGroupCaptionAlign align;
        Edge edge;
        int at;
    } cases[] = {
        {gcaTopLeft, Left, 8},        {gcaTopCenter, MiddleX, 50},   {gcaTopRight, Right, 92},
        {gcaLeftBottom, Bottom, 82},  {gcaLeftCenter, MiddleY, 45},  {gcaLeftTop, Top, 8},
        {gcaBottomLeft, Left, 8},     {gcaBottomCenter, MiddleX, 50}, {gcaBottomRight, Right, 92},
        {gcaRightTop, Top, 10},       {gcaRightCenter, MiddleY, 46}, {gcaRightBottom, Bottom, 82},
    };
    for (const auto& c : cases) {
        Placed placed(QStringLiteral("WWW"), QSize(100, 90));
        placed.box->SetAlignment(c.align);
        const int h = placed.box->CaptionHeight();
        const QImage image = grabbed(*placed.box);
        QRect ink;
        ASSERT_GT(countOf(image, Text, {}, &ink), 20) << int(c.align);
        const TKitGroupFrameLayout layout = GroupFrameLayout(c.align, 8, h, 100, 90);
        EXPECT_TRUE(ToQRect(layout.CaptionArea).contains(ink)) << int(c.align);
        const int near = [&] {
            switch (c.edge) {
            case Left:
                return ink.left() - c.at;
            case Right:
                return c.at - 1 - ink.right();
            case Top:
                return ink.top() - c.at;
            case Bottom:
                return c.at - 1 - ink.bottom();
            case MiddleX:
                return std::abs(ink.center().x() - c.at);
            case MiddleY:
                return std::abs(ink.center().y() - c.at);
            }
            return -1;
        }();
        EXPECT_GE(near, 0) << int(c.align);
        EXPECT_LE(near, 3) << int(c.align);
        // The outer line of the etched frame on the caption's side.
        const TRect frame = layout.FrameRect;
        const QPoint onLine = std::size_t(c.align) / 3 % 2 == 0
            ? QPoint(2, CaptionSide(c.align) == TKitCaptionSide::csTop ? frame.Top : frame.Bottom - 1)
            : QPoint(CaptionSide(c.align) == TKitCaptionSide::csLeft ? frame.Left : frame.Right - 1, 3);
        EXPECT_NE(image.pixel(onLine), ClassicColors::Face) << int(c.align);
        EXPECT_EQ(image.pixel(50, 45), ClassicColors::Face) << int(c.align);
    }
}

TEST_F(UnthemedGroupBox, ChildrenTakeTheAreaInsideFrameAndBand)
{
    Placed placed(QStringLiteral("Group"), QSize(120, 80));
    TKitGroupBox& box = *placed.box;
    const int h = box.CaptionHeight();
    const struct
    {
        TKitGroupCaptionAlign align;
        QMargins margins;
    } cases[] = {
        {gcaTopCenter, QMargins(2, h + 2, 2, 2)},
        {gcaLeftTop, QMargins(h + 2, 2, 2, 2)},
        {gcaBottomRight, QMargins(2, 2, 2, h + 2)},
        {gcaRightCenter, QMargins(2, 2, h + 2, 2)},
    };
    auto* layout = new QHBoxLayout(&box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* child = new QLabel(QStringLiteral("x"));
    child->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(child);
    for (const auto& c : cases) {
        box.SetAlignment(c.align);
        EXPECT_EQ(box.contentsMargins(), c.margins) << int(c.align);
        layout->activate();
        EXPECT_EQ(child->geometry(), box.rect().marginsRemoved(c.margins)) << int(c.align);
    }
    // Qt's group box puts its own margins back on a new title or style: the
    // kit's area holds.
    box.setTitle(QStringLiteral("Another title"));
    box.setStyle(QApplication::style());
    EXPECT_EQ(box.contentsMargins(), cases[3].margins);
}

TEST_F(UnthemedGroupBox, ADeeperCaptionStyleWidensTheBandAndMovesTheChildren)
{
    Placed placed(QStringLiteral("Group"));
    TKitGroupBox& box = *placed.box;
    const int flat = box.CaptionHeight();
    TKit3DCaption raised;
    raised.SetStyle(TKitThreeDStyle::tdRaisedShadow);
    raised.SetLightDepth(2);
    raised.SetShadowDepth(3);
    box.SetCaptionFont3D(raised);
    EXPECT_EQ(box.CaptionHeight(), flat + 5);
    EXPECT_EQ(box.contentsMargins().top(), flat + 5 + 2);
    // The caption font itself keeps its follower rule.
    EXPECT_TRUE(box.CaptionParentFont());
}

TEST_F(UnthemedGroupBox, ABevelOfAnotherKindDrawsTheFrame)
{
    Placed placed(QStringLiteral("  "), QSize(30, 20));
    TKitBevel single;
    single.SetMode(TKitBevelMode::bmStandard);
    single.SetStandardStyle(TKitBorderStyle::lsSingleLowered);
    placed.box->SetBevel(single);
    const QImage image = grabbed(*placed.box);
    EXPECT_EQ(image.pixel(0, 0), ClassicColors::Shadow);
    EXPECT_EQ(image.pixel(29, 19), ClassicColors::Highlight);
    EXPECT_EQ(image.pixel(1, 1), ClassicColors::Face);
    // A single line takes one pixel.
    EXPECT_EQ(placed.box->contentsMargins(), QMargins(1, placed.box->CaptionHeight() + 1, 1, 1));
}

TEST_F(UnthemedGroupBox, TheCaptionNeedsRoomAlongItsSide)
{
    Placed shortOne(QStringLiteral("W"));
    Placed longOne(QStringLiteral("A much longer caption"));
    const int shortWidth = shortOne.box->minimumSizeHint().width();
    const int longWidth = longOne.box->minimumSizeHint().width();
    EXPECT_GT(longWidth, shortWidth + 50);
    longOne.box->SetAlignment(gcaLeftCenter);
    EXPECT_GE(longOne.box->minimumSizeHint().height(), longWidth - 8);
}

// A caption that turns bold or plain keeps the room it asks of its layout,
// along the top side and along a turned one.
TEST_F(UnthemedGroupBox, TheCaptionsWeightKeepsItsRoom)
{
    for (const TKitGroupCaptionAlign alignment : {gcaTopLeft, gcaLeftCenter}) {
        Placed placed(QStringLiteral("A much longer caption"));
        TKitGroupBox& box = *placed.box;
        box.SetAlignment(alignment);
        const QSize plain = box.minimumSizeHint();
        box.CaptionFont().SetBold(true);
        EXPECT_EQ(box.minimumSizeHint(), plain) << int(alignment);
        box.CaptionFont().SetBold(false);
        EXPECT_EQ(box.minimumSizeHint(), plain) << int(alignment);
    }
}

TEST_F(ThemedGroupBox, TheStyleDrawsFrameAndCaptionColour)
{
    Placed placed(QStringLiteral("Wide"), QSize(80, 50));
    TKitGroupBox& box = *placed.box;
    ASSERT_TRUE(box.ThemedDrawing());
    const QImage themed = grabbed(box);
    // Not the kit's etched frame.
    EXPECT_EQ(countOf(themed, ClassicColors::Highlight), 0);
    // The style's frame: its top line lies on the frame rectangle's top.
    int top = -1;
    for (int y = 0; y < 50 && top < 0; ++y) {
        if (themed.pixel(60, y) != ClassicColors::Face)
            top = y;
    }
    EXPECT_EQ(top, placed.line());
    // Its left line, darker than what it encloses.
    const int inside = qGray(themed.pixel(40, 30));
    int darkest = 255;
    for (int x = 0; x < 3; ++x)
        darkest = std::min(darkest, qGray(themed.pixel(x, 30)));
    EXPECT_LT(darkest, inside - 4);
    // The caption in the style's colour for group-box text.
    const QRgb caption = ToQColor(ThemedGroupTextColor(box, true)).rgb();
    QRect ink;
    EXPECT_GT(countOf(themed, caption, QRect(0, 0, 80, box.CaptionHeight()), &ink), 20);
    EXPECT_GE(ink.left(), 8);

    // Disabled: the caption is in the window's disabled text colour.
    placed.setDisabledText(WindowGrayText);
    box.setEnabled(false);
    const QImage disabled = grabbed(box);
    EXPECT_GT(countOf(disabled, WindowGrayText, QRect(0, 0, 80, box.CaptionHeight())), 20);

    // Without the style's caption colour, the caption font's own.
    box.setEnabled(true);
    box.SetCtlXPCaptionColor(false);
    box.CaptionFont().SetColor(clBlue);
    EXPECT_GT(countOf(grabbed(box), 0xFF0000FF), 20);
}

TEST_F(ThemedGroupBox, TheKitsOwnDrawingWhenTheStyleIsSwitchedOff)
{
    Placed placed(QStringLiteral("Wide"));
    placed.box->SetCtlXP(false);
    EXPECT_FALSE(placed.box->ThemedDrawing());
    EXPECT_EQ(grabbed(*placed.box).pixel(0, placed.line()), ClassicColors::Shadow);
    placed.box->SetCtlXP(true);
    style.app().SetUseVisualStyles(false);
    EXPECT_FALSE(placed.box->ThemedDrawing());
    EXPECT_EQ(grabbed(*placed.box).pixel(0, placed.line()), ClassicColors::Shadow);
}

TEST_F(GroupBoxDrawing, ABoldCaptionLeavesTheChildrensFontAlone)
{
    Placed placed(QStringLiteral("Wide"));
    TKitGroupBox& box = *placed.box;
    auto* child = new QLabel(QStringLiteral("child"), &box);
    const int plainInk = countOf(grabbed(box), Text, QRect(0, 0, 60, box.CaptionHeight()));
    EXPECT_FALSE(box.CaptionFont().Bold());
    box.CaptionFont().SetBold(true);
    EXPECT_TRUE(box.CaptionFont().Font().bold());
    EXPECT_FALSE(box.CaptionParentFont());
    EXPECT_FALSE(box.font().bold());
    EXPECT_FALSE(child->font().bold());
    EXPECT_GT(countOf(grabbed(box), Text, QRect(0, 0, 60, box.CaptionHeight())), plainInk);
}

// The box's own font, made bold and plain again as the forms do, reaches the
// children that take it and leaves a caption font of its own as it is.
TEST_F(GroupBoxDrawing, TheBoxsOwnFontLeavesItsCaptionAlone)
{
    Placed placed(QStringLiteral("Wide"));
    TKitGroupBox& box = *placed.box;
    auto* child = new QLabel(QStringLiteral("child"), &box);
    child->move(4, box.CaptionHeight() + 4);
    box.CaptionFont().SetBold(true);
    const QRect band(0, 0, 60, box.CaptionHeight());
    const QImage before = grabbed(box).copy(band);
    for (const bool bold : {true, false}) {
        QFont weight;
        weight.setBold(bold);
        box.setFont(weight);
        EXPECT_EQ(child->font().bold(), bold);
        EXPECT_EQ(child->font().pixelSize(), 11) << "the rest of the font still comes from the window";
        EXPECT_TRUE(box.CaptionFont().Font().bold());
        EXPECT_EQ(box.CaptionFont().Font().pixelSize(), 11);
        EXPECT_EQ(grabbed(box).copy(band), before) << bold;
    }
}

TEST_F(GroupBoxDrawing, TheCaptionFollowsTheParentsFontUntilItsOwnChanges)
{
    Placed placed(QStringLiteral("Wide"));
    TKitGroupBox& box = *placed.box;
    EXPECT_TRUE(box.CaptionParentFont());
    EXPECT_EQ(box.CaptionFont().Font().pixelSize(), 11);

    placed.host.setFont(pixelFont(15));
    EXPECT_EQ(box.CaptionFont().Font().pixelSize(), 15);
    EXPECT_TRUE(box.CaptionParentFont());

    // The box's own font (bold, as the forms may set) is not the caption's.
    QFont bold = pixelFont(15);
    bold.setBold(true);
    box.setFont(bold);
    EXPECT_FALSE(box.CaptionFont().Font().bold());

    // A change of the caption font ends the following.
    box.CaptionFont().SetColor(clBlue);
    EXPECT_FALSE(box.CaptionParentFont());
    placed.host.setFont(pixelFont(9));
    EXPECT_EQ(box.CaptionFont().Font().pixelSize(), 15);

    // Switching it on again copies the box's font at once.
    box.SetCaptionParentFont(true);
    EXPECT_TRUE(box.CaptionFont().Font().bold());
    EXPECT_TRUE(box.CaptionParentFont());
}

TEST_F(GroupBoxDrawing, TheCaptionBandFollowsTheCaptionFont)
{
    Placed placed(QStringLiteral("Wide"));
    TKitGroupBox& box = *placed.box;
    const int small = box.CaptionHeight();
    placed.host.setFont(pixelFont(22));
    EXPECT_GT(box.CaptionHeight(), small + 8);
    EXPECT_EQ(box.contentsMargins().top(), box.CaptionHeight() + 2);
}

TEST(GroupBoxKeys, TheCaptionsAccelFocusesTheFirstChild)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* box = new TKitGroupBox(QStringLiteral("&Skupina"), &window);
    auto* layout = new QHBoxLayout(box);
    auto* inside = new QLineEdit;
    layout->addWidget(inside);
    box->SetShowAccelChar(false);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inside->hasFocus(); }));
}
