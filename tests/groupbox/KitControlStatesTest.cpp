/*
 * Checks the table of control states, the face queries built on it and several settings objects. A
 * control's flags are encoded to a key and matched against the eight named states in order, the
 * first match winning. The face queries take the controller's item for that state and read colour,
 * font, caption, fill and flags from its settings objects, falling back to the control's own
 * answers through its state interfaces, or to defaults when it has none. Settings objects notify
 * only real changes, counted through KitHeard, and colours get names or hex text.
 */
#include "KitFaceStates.h"
#include "KitHeard.h"

#include "groupbox/KitColorNames.h"
#include "groupbox/KitControlInterfaces.h"
#include "groupbox/KitControlStates.h"
#include "groupbox/KitError.h"
#include "groupbox/KitFaceQueries.h"
#include "groupbox/TKit3DCaption.h"
#include "groupbox/TKitBevel.h"
#include "groupbox/TKitColorObject.h"
#include "groupbox/TKitCtlSettings.h"
#include "groupbox/TKitFaceController.h"
#include "groupbox/TKitFillObject.h"
#include "groupbox/TKitFont.h"
#include "groupbox/TKitFxCaption.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

// A control that answers every state question as it is told.
class FakeControl : public QObject, public IKitControlState, public IKitPressedState, public IKitEditState
{
public:
    // Each state question reads these flags, so a test sets the control's state by setting them.
    TKitStateAttributes attributes;
    // The colour the face queries fall back to when the state's item holds no colour object.
    TColor color = clBtnFace;
    bool transparent = false;
    // ctlXP, themed and ctl3D start true, so a test turns one off to see whether a query passes
    // the control's own answer through.
    bool ctlXP = true;
    bool themed = true;
    bool ctl3D = true;

    bool StateFocused() const override { return attributes.Focused; }
    bool StateMouseAbove() const override { return attributes.MouseAbove; }
    bool StateTransparent() const override { return transparent; }
    bool StateCtlXP() const override { return ctlXP; }
    bool StateThemed() const override { return themed; }
    bool StateCtl3D() const override { return ctl3D; }
    bool StateEnabled() const override { return !attributes.Disabled; }
    TColor StateColor() const override { return color; }
    bool StateDown() const override { return attributes.Down; }
    bool StateModified() const override { return attributes.Modified; }
    bool StateReadOnly() const override { return attributes.ReadOnly; }
    bool StateWrongData() const override { return attributes.WrongData; }
};

// Encodes the flags, finds the first matching state and returns its name, or an empty string when
// none matches.
QString stateName(const TKitStateAttributes& attributes)
{
    const auto entry = ControlStates().Match(EncodeStateAttributes(attributes));
    return entry ? ControlStates().Name(*entry) : QString();
}

} // namespace

TEST(KitControlStates, NamedStatesInTheirOrder)
{
    // The order matters because matching takes the first state that fits.
    const QStringList names = {"Disabled", "Error", "Focused", "ReadOnly", "Hot", "Pressed", "Modified", "Normal"};
    ASSERT_EQ(ControlStates().Count(), names.size());
    for (int i = 0; i < ControlStates().Count(); ++i)
        EXPECT_EQ(ControlStates().Name(i), names.at(i));
    // Normal's key is all 2s and Normal comes last; the test below expects each combination of
    // flags to find some state.
    EXPECT_EQ(ControlStates().Key(0), (TKitStateKey{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(ControlStates().Key(7), (TKitStateKey{2, 2, 2, 2, 2, 2, 2}));
}

TEST(KitControlStates, TheFirstMatchingStateWins)
{
    // The cases show the priority: Disabled over Error, Error over Focused, Focused over Hot,
    // ReadOnly over Hot, Hot over Pressed, Pressed over Modified; with no flag set the state is
    // Normal.
    const struct
    {
        TKitStateAttributes attributes;
        const char* state;
    } cases[] = {
        {{}, "Normal"},
        {{.Focused = true, .Disabled = true}, "Disabled"},
        {{.WrongData = true, .Disabled = true}, "Disabled"},
        {{.Focused = true, .WrongData = true}, "Error"},
        {{.Focused = true, .MouseAbove = true, .Down = true}, "Focused"},
        {{.ReadOnly = true}, "ReadOnly"},
        {{.MouseAbove = true, .Down = true}, "Hot"},
        {{.MouseAbove = true, .ReadOnly = true}, "ReadOnly"},
        {{.Down = true, .Modified = true}, "Pressed"},
        {{.Modified = true}, "Modified"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stateName(c.attributes), QLatin1String(c.state)) << c.state;
}

TEST(KitControlStates, EveryCombinationHasAState)
{
    for (int bits = 0; bits < 1 << StateAttributeCount; ++bits) {
        // Bit i of the counter sets the i-th flag in declaration order.
        const auto bit = [bits](int i) { return (bits >> i & 1) != 0; };
        const TKitStateAttributes a{bit(0), bit(1), bit(2), bit(3), bit(4), bit(5), bit(6)};
        EXPECT_FALSE(stateName(a).isEmpty()) << bits;
    }
}

TEST(KitFaceQueries, TheItemOfTheControlsStateSuppliesItsSettings)
{
    TKitFaceController controller;
    // Items keep the order they are added: Hot at 0, Normal at 1.
    TKitFaceItem& hot = controller.AddItem(stateKey("Hot"));
    auto* hotColor = new TKitColorObject;
    hotColor->SetColor(clBlue);
    hot.AddSettings(new TKitBevel);
    hot.AddSettings(hotColor);
    auto* second = new TKitColorObject;
    second->SetColor(clWhite);
    // A second colour object in Hot, after the blue one.
    hot.AddSettings(second);
    controller.AddItem(stateKey("Normal")).AddSettings(new TKitCtlSettings);

    FakeControl control;
    control.color = 0x123456;
    // Normal: no colour object there, so the control's own colour.
    EXPECT_EQ(FaceCurrentItem(&controller, control), controller.Items().at(1));
    EXPECT_EQ(FaceStateColor(&controller, control), 0x123456);
    EXPECT_EQ(FaceStateObject<TKitBevel>(&controller, control), nullptr);
    EXPECT_TRUE(FaceStateThemed(&controller, control));

    control.attributes.MouseAbove = true;
    // The first colour object in Hot wins, so blue, not white.
    EXPECT_EQ(FaceStateColor(&controller, control), clBlue);
    EXPECT_NE(FaceStateObject<TKitBevel>(&controller, control), nullptr);
    // Hot has no control settings: the control's own answer.
    control.themed = false;
    // Hot has no TKitCtlSettings, so the control's own themed answer reaches the query.
    EXPECT_FALSE(FaceStateThemed(&controller, control));

    // A state the controller has no item for.
    control.attributes.Disabled = true;
    // Disabled wins the match and the controller has no Disabled item, so there is no item and the
    // colour falls back to the control's; a null controller does the same.
    EXPECT_EQ(FaceCurrentItem(&controller, control), nullptr);
    EXPECT_EQ(FaceStateColor(&controller, control), 0x123456);
    EXPECT_EQ(FaceStateColor(nullptr, control), 0x123456);
}

TEST(KitFaceQueries, TheStatesFontCaptionFillAndTransparency)
{
    TKitFaceController controller;
    TKitFaceItem& normal = controller.AddItem(stateKey("Normal"));
    // face gives access to the font, caption and fill objects the queries below expect to find
    // first in Normal.
    const StateFace<TKitFxCaption> face(normal);
    // Later objects of a class already found are never reached.
    normal.AddSettings(new TKitFont);
    normal.AddSettings(new TKit3DCaption);
    controller.AddItem(stateKey("Hot"));

    FakeControl control;
    control.ctlXP = true;
    control.ctl3D = false;
    EXPECT_EQ(FaceStateObject<TKitFont>(&controller, control), face.font);
    // A caption of the derived class is a 3D caption too.
    EXPECT_EQ(FaceStateObject<TKit3DCaption>(&controller, control), face.caption);
    EXPECT_EQ(FaceStateObject<TKitFillObject>(&controller, control), face.fill);
    // Normal's objects answer transparent and not themed, although the control says the opposite.
    EXPECT_TRUE(FaceStateTransparent(&controller, control));
    EXPECT_FALSE(FaceStateThemed(&controller, control));
    // The state's CtlXP and Ctl3D answers are the control's own.
    EXPECT_TRUE(FaceStateCtlXP(&controller, control));
    EXPECT_FALSE(FaceStateCtl3D(&controller, control));

    // Hot holds nothing: no font, caption or fill, and the control's own
    // transparency.
    control.attributes.MouseAbove = true;
    EXPECT_EQ(FaceStateObject<TKitFont>(&controller, control), nullptr);
    EXPECT_EQ(FaceStateObject<TKit3DCaption>(&controller, control), nullptr);
    EXPECT_EQ(FaceStateObject<TKitFillObject>(&controller, control), nullptr);
    EXPECT_FALSE(FaceStateTransparent(&controller, control));
    // With Hot holding nothing, the control's transparency passes through, and also with a null
    // controller.
    control.transparent = true;
    EXPECT_TRUE(FaceStateTransparent(&controller, control));
    EXPECT_TRUE(FaceStateTransparent(nullptr, control));
}

TEST(KitFaceQueries, AControlThatTellsNothing)
{
    // A plain QObject implements none of the state interfaces, so every answer is a default:
    // clBackground, false, and the Normal key.
    QObject plain;
    EXPECT_EQ(FaceControlColor(plain), clBackground);
    EXPECT_FALSE(FaceStateThemed(nullptr, plain));
    EXPECT_FALSE(FaceStateTransparent(nullptr, plain));
    EXPECT_FALSE(FaceStateCtlXP(nullptr, plain));
    EXPECT_FALSE(FaceStateCtl3D(nullptr, plain));
    EXPECT_EQ(FaceStateKey(plain), stateKey("Normal"));
}

TEST(KitFaceController, KeepsItsClients)
{
    TKitFaceController controller;
    QObject a;
    QObject b;
    controller.AddClient(&a);
    controller.AddClient(&b);
    // Removing a leaves only b in the client list.
    controller.RemoveClient(&a);
    EXPECT_EQ(controller.Clients().toList(), QList<QObject*>{&b});
}

TEST(TKitColorObject, NotifiesRealChangesOnly)
{
    TKitColorObject color;
    // heard.count counts the changes heard from color.
    const KitHeard heard(color);
    EXPECT_EQ(color.Color(), clBtnFace);
    EXPECT_EQ(color.GetDescription(), "clBtnFace");
    // Setting the current colour sends nothing.
    color.SetColor(clBtnFace);
    EXPECT_EQ(heard.count, 0);
    // 0x0000FF carries red in its lowest byte and is named clRed.
    color.SetColor(0x0000FF);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(color.GetDescription(), "clRed");

    TKitColorObject other;
    other.SetColor(0x123456);
    // Assign copies the colour with one notification.
    color.Assign(other);
    EXPECT_EQ(color.Color(), 0x123456);
    EXPECT_EQ(heard.count, 2);
    // Between BeginUpdate and EndUpdate changes are held back; EndUpdate(true) sends one
    // notification.
    color.BeginUpdate();
    color.SetColor(clWhite);
    EXPECT_EQ(heard.count, 2);
    color.EndUpdate(true);
    EXPECT_EQ(heard.count, 3);
    // Assigning from another settings class throws KitError.
    EXPECT_THROW(color.Assign(TKitCtlSettings()), KitError);
}

TEST(TKitCtlSettings, IndexedValues)
{
    TKitCtlSettings settings;
    const KitHeard heard(settings);
    // Transparent starts false and CtlXP true.
    EXPECT_FALSE(settings.GetValue(TKitCtlSettings::Transparent));
    EXPECT_TRUE(settings.GetValue(TKitCtlSettings::CtlXP));
    EXPECT_FALSE(settings.GetValue(2));
    EXPECT_EQ(settings.GetDescription(), "Transp.: False, CtlXP: True");

    settings.SetValue(TKitCtlSettings::CtlXP, true);
    // Index 2 is neither named index: reads give false and writes are dropped without
    // notification; setting CtlXP to its current value sends nothing either.
    settings.SetValue(2, true);
    EXPECT_EQ(heard.count, 0);
    EXPECT_FALSE(settings.GetValue(2));
    settings.SetValue(TKitCtlSettings::Transparent, true);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(settings.GetDescription(), "Transp.: True, CtlXP: True");

    TKitCtlSettings other;
    other.SetValue(TKitCtlSettings::CtlXP, false);
    // Assign copies both values with one notification.
    settings.Assign(other);
    EXPECT_EQ(heard.count, 2);
    EXPECT_EQ(settings.GetDescription(), "Transp.: False, CtlXP: False");
}

TEST(TKitFont, FaceStyleAndColourNotifyOnce)
{
    TKitFont font;
    const KitHeard heard(font);
    EXPECT_EQ(font.Color(), clWindowText);
    // Setting bold to its current value sends nothing, and so does a repeat of true.
    font.SetBold(false);
    EXPECT_EQ(heard.count, 0);
    font.SetBold(true);
    font.SetBold(true);
    EXPECT_EQ(heard.count, 1);
    font.SetName(QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(font.Name(), "DejaVu Serif");
    EXPECT_EQ(heard.count, 2);

    TKitFont other;
    other.SetColor(clBlue);
    // Assign copies the whole font with one notification, so bold returns to false and the colour
    // becomes blue.
    font.Assign(other);
    EXPECT_EQ(heard.count, 3);
    EXPECT_EQ(font.Color(), clBlue);
    EXPECT_FALSE(font.Bold());
}

TEST(KitColorNames, NamesAndHexValues)
{
    // Colours with a name print it; others print $ and eight hex digits. Of the three values near
    // 0xFF00001E, only that one has a name.
    const struct
    {
        TColor color;
        const char* text;
    } cases[] = {
        {clBlack, "clBlack"},
        {clWhite, "clWhite"},
        {0xC0DCC0, "clMoneyGreen"},
        {clNone, "clNone"},
        {clBtnFace, "clBtnFace"},
        {clBackground, "clBackground"},
        {TColor(0xFF00001E), "clMenuBar"},
        {TColor(0xFF000019), "$FF000019"},
        {TColor(0xFF00001F), "$FF00001F"},
        {0x123456, "$00123456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToString(c.color), QLatin1String(c.text)) << c.text;
}
