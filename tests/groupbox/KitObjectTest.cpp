/*
 * Tests the change notifications of the caption settings objects. Heard connects to OnChange and
 * counts what arrives, and the setters table gives one non-default value per property, so each
 * test can loop over every property. Each setter notifies only when its value changes. A
 * BeginUpdate/EndUpdate bracket collects changes into at most one notification at its end, and an
 * attached sub-object reports through its owner. Assign copies values with one notification, or
 * throws KitError for an unrelated source. The Fx caption adds an angle, stored as 0 for a full
 * turn, and offsets, and the tests check how both appear in its description and survive Assign.
 */
#include "groupbox/KitError.h"
#include "groupbox/TKit3DCaption.h"
#include "groupbox/TKitFxCaption.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts the notifications an object sends.
struct Heard
{
    // Number of OnChange signals received since the connection was made.
    int count = 0;
    // Sender of the latest signal, so a test can tell whether the object itself or its owner
    // reported.
    TKitObject* last = nullptr;

    explicit Heard(TKitObject& object)
    {
        // The object is also the connection's context, so the connection ends when the object is
        // destroyed.
        QObject::connect(&object, &TKitObject::OnChange, &object, [this](TKitObject* sender) {
            ++count;
            last = sender;
        });
    }
};

// A settings object that owns another, as a fill owns its gradient.
class Outer : public TKitObject
{
public:
    // inner is a member, already constructed when this body runs, so its address can be attached
    // here; from then on its changes are heard on Outer.
    Outer() { AttachSubObject(&inner); }
    TKit3DCaption inner;
};

// One setter call per property of a 3D caption, with a value other than the default.
const std::function<void(TKit3DCaption&)> setters[] = {
    [](TKit3DCaption& c) { c.SetDisabledStyle(TKitDisabledStyle::ds3d); },
    [](TKit3DCaption& c) { c.SetLightDepth(3); },
    [](TKit3DCaption& c) { c.SetShadowDepth(4); },
    [](TKit3DCaption& c) { c.SetLightColor(0x00FF00); },
    [](TKit3DCaption& c) { c.SetShadowColor(0x0000FF); },
    [](TKit3DCaption& c) { c.SetStyle(TKitThreeDStyle::tdExtrudeEnh); },
    [](TKit3DCaption& c) { c.SetOrientation(TKitThreeDOrientation::toBottomRight); },
    [](TKit3DCaption& c) { c.SetTracing(-2); },
};

} // namespace

TEST(KitCaption, Defaults)
{
    TKitFxCaption c;
    EXPECT_EQ(c.DisabledStyle(), TKitDisabledStyle::dsAuto);
    EXPECT_EQ(c.LightDepth(), 1);
    EXPECT_EQ(c.ShadowDepth(), 1);
    EXPECT_EQ(c.LightColor(), -16777196);
    EXPECT_EQ(c.ShadowColor(), -16777200);
    EXPECT_EQ(c.Style(), TKitThreeDStyle::tdNone);
    EXPECT_EQ(c.Orientation(), TKitThreeDOrientation::toTopLeft);
    EXPECT_EQ(c.Tracing(), 0);
    EXPECT_EQ(c.Angle(), 0);
    EXPECT_EQ(c.PosX(), 0);
    EXPECT_EQ(c.PosY(), 0);
}

TEST(KitCaption, EachSetterNotifiesOnceAndOnlyOnAChange)
{
    for (const auto& set : setters) {
        // A fresh caption for each setter, so each first call changes a default value and the
        // second call tests the equal-value case.
        TKit3DCaption caption;
        Heard heard(caption);
        set(caption);
        EXPECT_EQ(heard.count, 1);
        EXPECT_EQ(heard.last, &caption);
        set(caption); // the same value again
        EXPECT_EQ(heard.count, 1);
    }
}

// Inside the bracket all eight setters change values without a signal; EndUpdate(true) then sends
// exactly one and EndUpdate(false) none, and the values are applied either way.
TEST(KitCaption, UpdateBracketSendsOneNotificationAtItsEnd)
{
    const struct {
        bool notify;
        int heard;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        TKit3DCaption caption;
        Heard heard(caption);
        caption.BeginUpdate();
        for (const auto& set : setters)
            set(caption);
        EXPECT_EQ(heard.count, 0);
        caption.EndUpdate(c.notify);
        EXPECT_EQ(heard.count, c.heard);
        EXPECT_EQ(caption.Style(), TKitThreeDStyle::tdExtrudeEnh);
    }
}

// Two BeginUpdate calls and one EndUpdate(false) already end the bracket: the next setter
// notifies, giving 1, where a nesting counter would have stayed silent.
TEST(KitCaption, BracketsDoNotNest)
{
    TKit3DCaption caption;
    Heard heard(caption);
    caption.BeginUpdate();
    caption.BeginUpdate();
    caption.EndUpdate(false);
    caption.SetStyle(TKitThreeDStyle::tdRaised);
    EXPECT_EQ(heard.count, 1);
}

// Outer hears inner's change with itself as sender, and Outer's own bracket also holds back
// inner's change until EndUpdate(true), which adds the second notification.
TEST(KitCaption, OwnedSubObjectReportsThroughItsOwner)
{
    Outer outer;
    Heard heard(outer);
    outer.inner.SetStyle(TKitThreeDStyle::tdShadow);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.last, &outer);
    outer.BeginUpdate();
    outer.inner.SetTracing(5);
    outer.EndUpdate(true);
    EXPECT_EQ(heard.count, 2);
}

TEST(KitCaption, DescriptionNamesTheStyle)
{
    const struct {
        TKitThreeDStyle style;
        const char* text;
    } cases[] = {
        {TKitThreeDStyle::tdNone, "{Disabled}"},
        {TKitThreeDStyle::tdSunken, "{sunken}"},
        {TKitThreeDStyle::tdRaised, "{raised}"},
        {TKitThreeDStyle::tdSunkenShadow, "{sunken shadow}"},
        {TKitThreeDStyle::tdRaisedShadow, "{raised shadow}"},
        {TKitThreeDStyle::tdPColorSunken, "{PColor sunken}"},
        {TKitThreeDStyle::tdPColorRaised, "{PColor raised}"},
        {TKitThreeDStyle::tdShadow, "{shadow}"},
        {TKitThreeDStyle::tdOutline, "{outline}"},
        {TKitThreeDStyle::tdExtrude, "{extrude}"},
        {TKitThreeDStyle::tdExtrudeEnh, "{extrude enh}"},
    };
    for (const auto& c : cases) {
        TKit3DCaption caption;
        caption.SetStyle(c.style);
        // tdNone reads "{Disabled}"; every other style gives its name in braces.
        EXPECT_EQ(caption.GetDescription().toStdString(), c.text);
        // Unturned, the Fx caption says the same.
        TKitFxCaption fx;
        fx.SetStyle(c.style);
        EXPECT_EQ(fx.GetDescription().toStdString(), c.text);
    }
}

TEST(KitCaption, AssignCopiesEverythingAndNotifiesOnce)
{
    TKit3DCaption source;
    for (const auto& set : setters)
        set(source);
    TKit3DCaption target;
    Heard heard(target);
    // The source has all eight properties changed, yet the copy arrives as one notification.
    target.Assign(source);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(target.DisabledStyle(), source.DisabledStyle());
    EXPECT_EQ(target.LightDepth(), source.LightDepth());
    EXPECT_EQ(target.ShadowDepth(), source.ShadowDepth());
    EXPECT_EQ(target.LightColor(), source.LightColor());
    EXPECT_EQ(target.ShadowColor(), source.ShadowColor());
    EXPECT_EQ(target.Style(), source.Style());
    EXPECT_EQ(target.Orientation(), source.Orientation());
    EXPECT_EQ(target.Tracing(), source.Tracing());

    target.Assign(source); // equal values: still one notification
    EXPECT_EQ(heard.count, 2);
    // Assigning an object to itself sends nothing, so the count stays at 2.
    target.Assign(target);
    EXPECT_EQ(heard.count, 2);
}

TEST(KitCaption, AssignFromAnUnrelatedObjectIsAnError)
{
    TKitObject plain;
    TKit3DCaption caption;
    Heard heard(caption);
    try {
        // The message names both class names; the target is left alone and sends no signal, as the
        // final check shows.
        caption.Assign(plain);
        ADD_FAILURE() << "no error";
    } catch (const KitError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Cannot assign a TKitObject to a TKit3DCaption"));
    }
    EXPECT_EQ(heard.count, 0);
}

TEST(KitFxCaption, AngleStoresZeroForAFullTurn)
{
    const struct {
        std::int16_t from;
        std::int16_t set;
        std::int16_t stored;
        int heard;
    } cases[] = {
        {0, 90, 90, 1},
        {90, 90, 90, 0},
        {90, 360, 0, 1},
        {0, 360, 0, 1}, // compared before 360 turns into 0
    };
    // from is set before Heard connects, so only the second SetAngle is counted.
    for (const auto& c : cases) {
        TKitFxCaption caption;
        caption.SetAngle(c.from);
        Heard heard(caption);
        caption.SetAngle(c.set);
        EXPECT_EQ(caption.Angle(), c.stored) << c.from << " " << c.set;
        EXPECT_EQ(heard.count, c.heard) << c.from << " " << c.set;
    }
}

TEST(KitFxCaption, DescriptionAddsTheAngleInsideTheBraces)
{
    const struct {
        TKitThreeDStyle style;
        std::int16_t angle;
        const char* text;
    } cases[] = {
        {TKitThreeDStyle::tdSunken, 90, "{sunken, rot: 90\u00B0}"},
        {TKitThreeDStyle::tdExtrudeEnh, 45, "{extrude enh, rot: 45\u00B0}"},
        {TKitThreeDStyle::tdPColorRaised, 359, "{PColor raised, rot: 359\u00B0}"},
        {TKitThreeDStyle::tdNone, 270, "{ rot: 270\u00B0}"}, // "Disabled" gives way to the angle
        {TKitThreeDStyle::tdOutline, 360, "{outline}"},       // a full turn is kept as 0
        {TKitThreeDStyle::tdNone, 0, "{Disabled}"},
    };
    for (const auto& c : cases) {
        TKitFxCaption caption;
        caption.SetStyle(c.style);
        caption.SetAngle(c.angle);
        // The expected text holds the degree sign as UTF-8, so it is decoded with fromUtf8 before
        // comparing.
        EXPECT_EQ(caption.GetDescription(), QString::fromUtf8(c.text)) << c.angle;
    }
}

TEST(KitFxCaption, SetPosIsSilent)
{
    TKitFxCaption caption;
    Heard heard(caption);
    // SetPos changes both offsets without a signal and leaves the object outside any update
    // bracket, while SetPosX alone notifies.
    caption.SetPos(12, 34);
    EXPECT_EQ(caption.PosX(), 12);
    EXPECT_EQ(caption.PosY(), 34);
    EXPECT_EQ(heard.count, 0);
    EXPECT_FALSE(caption.Updating());
    caption.SetPosX(13);
    EXPECT_EQ(heard.count, 1);
}

TEST(KitFxCaption, AssignFromPlainCaptionKeepsAngleAndOffsets)
{
    TKit3DCaption plain;
    plain.SetStyle(TKitThreeDStyle::tdSunken);
    TKitFxCaption fx;
    fx.SetAngle(90);
    fx.SetPos(7, 8);
    Heard heard(fx);
    // A plain 3D caption has no angle or offsets, so Assign copies only the shared values and the
    // Fx caption keeps 90 and (7, 8).
    fx.Assign(plain);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(fx.Style(), TKitThreeDStyle::tdSunken);
    EXPECT_EQ(fx.Angle(), 90);
    EXPECT_EQ(fx.PosX(), 7);
    EXPECT_EQ(fx.PosY(), 8);
}

TEST(KitFxCaption, AssignFromFxCopiesAngleAndOffsets)
{
    TKitFxCaption source;
    source.SetStyle(TKitThreeDStyle::tdOutline);
    source.SetAngle(270);
    source.SetPos(1, 2);
    TKitFxCaption target;
    Heard heard(target);
    // Between two Fx captions the angle and both offsets are copied too, still with one
    // notification.
    target.Assign(source);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(target.Style(), TKitThreeDStyle::tdOutline);
    EXPECT_EQ(target.Angle(), 270);
    EXPECT_EQ(target.PosX(), 1);
    EXPECT_EQ(target.PosY(), 2);

    // The other way round copies only the 3D values.
    TKit3DCaption plain;
    plain.Assign(source);
    EXPECT_EQ(plain.Style(), TKitThreeDStyle::tdOutline);
}
