/*
 * Tests TKitBitmapEffectObject and its TKitAlphaObject: the defaults, the setters that notify and
 * switch effects on, the description strings, the pixel steps and their order, blending with a
 * fill, the format error, buffering, the link to an image list, and Assign. filled() and at()
 * build and read 24-bit pictures whose triples are in blue, green, red byte order. render() pushes
 * a 3 × 2 source into a black 5 × 4 work picture, so the pixels outside the source show what the
 * effects do to the spare border.
 */
#include "KitHeard.h"

#include "groupbox/IKitImageSource.h"
#include "groupbox/KitBmp.h"
#include "groupbox/TKitAlphaObject.h"
#include "groupbox/TKitBaseController.h"
#include "groupbox/TKitBitmapEffectObject.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

using Bgr = std::array<uchar, 3>;

// A 24-bit picture in one colour.
QImage filled(int width, int height, Bgr bgr)
{
    // Format_BGR888 keeps 3 bytes per pixel in blue, green, red order, which is why every Bgr
    // literal in these tests lists blue first.
    QImage image(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::copy(bgr.begin(), bgr.end(), image.scanLine(y) + x * 3);
    return image;
}

Bgr at(const QImage& image, int x, int y)
{
    // Meaningful only on 3-byte-per-pixel pictures such as those filled() makes.
    const uchar* p = image.constScanLine(y) + x * 3;
    return {p[0], p[1], p[2]};
}

// An image list with one entry of one picture (while it has one).
class OnePictureList : public TKitBaseController, public IKitImageSource
{
public:
    // A null picture means the list has no entry, so ValidImage answers false.
    QImage picture;

    bool ValidImage(int listIndex, int imageIndex) const override
    {
        // Only entry (0, 0) exists, and only while a picture is set.
        return listIndex == 0 && imageIndex == 0 && !picture.isNull();
    }
    // Ignores both indexes and leaves the check to ValidImage; the test at image index 1 still
    // gets an empty list bitmap.
    void GetBitmap(int, int, QImage& dest) const override { dest = picture; }
};

// Renders a 3 × 2 picture through the effects into a 5 × 4 work picture.
QImage render(TKitBitmapEffectObject& effects, const QImage& source)
{
    // Black, so every work pixel the source does not cover reads 0 in each channel before the
    // effects run.
    QImage work = filled(5, 4, {0, 0, 0});
    // The expectations show the 3 × 2 source copied unscaled into the top-left corner. Pixel (2,
    // 1) gets the picture and (3, 1) keeps the work picture's own value.
    effects.Apply(source, Rect(0, 0, 3, 2), Rect(0, 0, 5, 4), work);
    return work;
}

QImage redPicture()
{
    // Pure red, written blue-first as {0, 0, 255}.
    return filled(3, 2, {0, 0, 255});
}

} // namespace

TEST(KitBitmapEffect, ANewEffectObjectHasNoEffect)
{
    TKitBitmapEffectObject effects;
    EXPECT_FALSE(effects.HasEffects());
    EXPECT_EQ(effects.GetDescription(), QStringLiteral("{Disabled}"));
    EXPECT_FALSE(effects.Buffered());
    EXPECT_EQ(effects.Buffer(), nullptr);
    EXPECT_EQ(effects.Brightness(), 0);
    const TKitAlphaObject& alpha = effects.AlphaBlend();
    // The alpha object's default strength is 0.6, the value the blend arithmetic further down
    // relies on.
    EXPECT_FLOAT_EQ(alpha.Strength(), 0.6f);
    EXPECT_EQ(alpha.ImageIndex(), 0);
    EXPECT_EQ(alpha.ListIndex(), 0);
    EXPECT_EQ(alpha.ImageList(), nullptr);
    EXPECT_EQ(alpha.FillObject().Style(), TKitFillStyle::sfNone);
    EXPECT_FALSE(alpha.IsActive());
    EXPECT_EQ(alpha.GetDescription(), QStringLiteral("{Disabled}"));
    // Without effects the picture comes through unchanged.
    const QImage work = render(effects, redPicture());
    EXPECT_EQ(at(work, 2, 1), (Bgr{0, 0, 255}));
    EXPECT_EQ(at(work, 3, 1), (Bgr{0, 0, 0}));
}

// Each setter is called twice on a fresh object. The first call must notify exactly once with the
// object as sender, and the repeat with the same value must not notify again. Buffering and alpha
// strength alone switch no effect on and keep "{Disabled}", but a gradient fill style does count.
TEST(KitBitmapEffect, EachSwitchNotifiesOnceAndTurnsAnEffectOn)
{
    const struct {
        std::function<void(TKitBitmapEffectObject&)> set;
        bool effect;
        const char* description;
    } cases[] = {
        {[](TKitBitmapEffectObject& e) { e.SetFlipVertical(true); }, true, "{FV}"},
        {[](TKitBitmapEffectObject& e) { e.SetFlipHorizontal(true); }, true, "{FH}"},
        {[](TKitBitmapEffectObject& e) { e.SetGrayScale(true); }, true, "{GS}"},
        {[](TKitBitmapEffectObject& e) { e.SetInvert(true); }, true, "{INV}"},
        {[](TKitBitmapEffectObject& e) { e.SetBrightness(-20); }, true, "{B}"},
        {[](TKitBitmapEffectObject& e) { e.SetBuffered(true); }, false, "{Disabled}"},
        {[](TKitBitmapEffectObject& e) { e.AlphaBlend().SetStrength(0.25f); }, false, "{Disabled}"},
        {[](TKitBitmapEffectObject& e) { e.AlphaBlend().FillObject().SetStyle(TKitFillStyle::sfGradient); }, true,
         "{alpha}"},
    };
    for (const auto& c : cases) {
        TKitBitmapEffectObject effects;
        KitHeard heard(effects);
        c.set(effects);
        EXPECT_EQ(heard.count, 1) << c.description;
        EXPECT_EQ(heard.last, &effects);
        c.set(effects);
        EXPECT_EQ(heard.count, 1) << c.description;
        EXPECT_EQ(effects.HasEffects(), c.effect) << c.description;
        EXPECT_EQ(effects.GetDescription().toStdString(), c.description);
    }
    TKitBitmapEffectObject all;
    all.AlphaBlend().FillObject().SetStyle(TKitFillStyle::sfBrush);
    all.SetFlipVertical(true);
    all.SetFlipHorizontal(true);
    all.SetGrayScale(true);
    all.SetInvert(true);
    // Brightness is clamped, so 300 is stored as 255.
    all.SetBrightness(300);
    EXPECT_EQ(all.Brightness(), 255);
    EXPECT_EQ(all.GetDescription(), QStringLiteral("{alpha,FV,FH,GS,INV,B}"));
}

// Each fill style gives its own tag in the description: sfBitmapList shares "bmp" with sfBitmap,
// and sfBrushBitmap gets an empty tag. A strength of 1.0 makes the blend inactive even with a fill
// set.
TEST(KitBitmapEffect, AlphaDescriptionsAndActivity)
{
    const struct {
        TKitFillStyle style;
        const char* description;
    } cases[] = {
        {TKitFillStyle::sfBrush, "{Enabled (brush), strength: 0.600}"},
        {TKitFillStyle::sfBitmap, "{Enabled (bmp), strength: 0.600}"},
        {TKitFillStyle::sfBitmapList, "{Enabled (bmp), strength: 0.600}"},
        {TKitFillStyle::sfGradient, "{Enabled (grad), strength: 0.600}"},
        {TKitFillStyle::sfBrushBitmap, "{Enabled (), strength: 0.600}"},
    };
    for (const auto& c : cases) {
        TKitAlphaObject alpha;
        alpha.FillObject().SetStyle(c.style);
        EXPECT_EQ(alpha.GetDescription().toStdString(), c.description);
        EXPECT_TRUE(alpha.IsActive());
        alpha.SetStrength(1.0f);
        EXPECT_FALSE(alpha.IsActive()) << "the image alone shows";
    }
}

TEST(KitBitmapEffect, EffectsApplyInOrder)
{
    TKitBitmapEffectObject effects;
    effects.SetGrayScale(true);
    QImage work = render(effects, redPicture());
    // Red 255 gives grey 76, which matches the 0.299 red weight of the common luma formula.
    EXPECT_EQ(at(work, 0, 0), (Bgr{76, 76, 76}));
    // Grey, then inverted, then brightened.
    effects.SetInvert(true);
    // Traced: grey 76, inverted to 179, then brightness -100 gives 79.
    effects.SetBrightness(-100);
    work = render(effects, redPicture());
    EXPECT_EQ(at(work, 0, 0), (Bgr{79, 79, 79}));
    // The spare border of the work picture goes through the same steps.
    EXPECT_EQ(at(work, 4, 3), (Bgr{155, 155, 155}));

    TKitBitmapEffectObject mirror;
    mirror.SetFlipVertical(true);
    mirror.SetFlipHorizontal(true);
    QImage source = redPicture();
    // Byte 0 of row 0 is the blue byte of pixel (0, 0), so this one pixel becomes {9, 0, 255}.
    source.scanLine(0)[0] = 9;
    work = render(mirror, source);
    // Flipping both ways within the 3 × 2 area sends (0, 0) to (2, 1).
    EXPECT_EQ(at(work, 2, 1), (Bgr{9, 0, 255}));
    EXPECT_EQ(at(work, 0, 0), (Bgr{0, 0, 255}));
}

TEST(KitBitmapEffect, AlphaBlendWithAFill)
{
    TKitBitmapEffectObject effects;
    TKitFillObject& fill = effects.AlphaBlend().FillObject();
    fill.SetStyle(TKitFillStyle::sfBrush);
    // 0x646464 is 100 in every byte, so the result does not depend on how the kit orders its
    // colour bytes.
    fill.SetBrush(TKitBrush{0x646464, TKitBrushStyle::bsSolid});
    const QImage work = render(effects, filled(3, 2, {200, 200, 200}));
    // 100 + Round((200 - 100) × 0.6)
    EXPECT_EQ(at(work, 1, 1), (Bgr{160, 160, 160}));
    // The spare border is black: 100 + Round(-60).
    EXPECT_EQ(at(work, 4, 3), (Bgr{40, 40, 40}));
}

// A brush fill together with a work picture in RGB32 makes Apply throw EKitWrongPixelFormat.
TEST(KitBitmapEffect, ABlendOnAWorkPictureOfAnotherFormatFails)
{
    TKitBitmapEffectObject effects;
    effects.SetInvert(true);
    effects.AlphaBlend().FillObject().SetStyle(TKitFillStyle::sfBrush);
    QImage work(5, 4, QImage::Format_RGB32);
    work.fill(0xFF000000);
    try {
        effects.Apply(filled(3, 2, {10, 10, 10}), Rect(0, 0, 3, 2), Rect(0, 0, 5, 4), work);
        // Reached only if Apply returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const EKitWrongPixelFormat& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Wrong PixelFormat in Source 1 bitmap!"));
    }
    // The copy of the picture came through before the blend.
    EXPECT_EQ(work.pixel(0, 0), qRgb(10, 10, 10));
}

TEST(KitBitmapEffect, ABufferedResultIsReusedUntilSomethingChanges)
{
    TKitBitmapEffectObject effects;
    effects.SetGrayScale(true);
    effects.SetBuffered(true);
    // Turning buffering on creates the buffer at once, but the buffer stays invalid until the
    // first render fills it.
    ASSERT_NE(effects.Buffer(), nullptr);
    EXPECT_FALSE(effects.BufferValid());
    QImage first = render(effects, redPicture());
    EXPECT_TRUE(effects.BufferValid());
    // A different source: the second paint still shows the kept result.
    QImage second = render(effects, filled(3, 2, {255, 0, 0}));
    // The red and blue sources give equal results because the second render reuses the kept
    // picture.
    EXPECT_EQ(second, first);

    const std::function<void()> changes[] = {
        [&] { effects.SetBrightness(1); },
        [&] { effects.AlphaBlend().SetStrength(0.5f); },
        [&] { effects.AlphaBlend().FillObject().SetStyle(TKitFillStyle::sfBrush); },
        [&] { effects.AlphaBlend().FillObject().SetBrush(TKitBrush{clBlack, TKitBrushStyle::bsSolid}); },
        [&] { effects.SetInvert(true); },
    };
    for (const auto& change : changes) {
        // Renders first so that each change starts from a valid buffer.
        render(effects, redPicture());
        ASSERT_TRUE(effects.BufferValid());
        // Out of date already when the owner hears of it.
        bool heard = false;
        bool validWhenHeard = true;
        // The buffer must already be invalid by the time OnChange runs, so an owner that repaints
        // on the notice gets a fresh result.
        const auto connection = QObject::connect(&effects, &TKitObject::OnChange, &effects, [&](TKitObject*) {
            heard = true;
            validWhenHeard = effects.BufferValid();
        });
        change();
        // Disconnects before the loop's locals go out of scope, so later notices cannot write to
        // them.
        QObject::disconnect(connection);
        EXPECT_TRUE(heard);
        EXPECT_FALSE(validWhenHeard);
        EXPECT_FALSE(effects.BufferValid());
    }
    render(effects, redPicture());
    // Invalidate on its own drops the kept result, so the next render uses the new blue source.
    effects.Invalidate();
    EXPECT_FALSE(effects.BufferValid());
    const QImage blue = render(effects, filled(3, 2, {255, 0, 0}));
    EXPECT_NE(blue, first);

    effects.SetBuffered(false);
    // Turning buffering off frees the buffer pointer.
    EXPECT_EQ(effects.Buffer(), nullptr);
}

TEST(KitBitmapEffect, AlphaPictureComesFromTheImageList)
{
    auto list = std::make_unique<OnePictureList>();
    list->picture = filled(2, 2, {1, 2, 3});
    TKitAlphaObject alpha;
    KitHeard heard(alpha);
    // Linking a list notifies once and loads the list's picture into the fill's list bitmap.
    alpha.SetImageList(list.get());
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(alpha.FillObject().ListBitmap(), list->picture);
    alpha.SetImageIndex(1);
    // Image 1 fails ValidImage, so the list bitmap is emptied.
    EXPECT_TRUE(alpha.FillObject().ListBitmap().isNull());
    alpha.SetImageIndex(0);
    // Each of the three changes notified once.
    EXPECT_EQ(heard.count, 3);

    // A change of the list reaches the alpha object through its link.
    list->picture = filled(4, 4, {7, 7, 7});
    // The list's own change notice reaches the alpha object: one more notification, and the bitmap
    // reloaded at 4 × 4.
    list->NotifyChange();
    EXPECT_EQ(heard.count, 4);
    EXPECT_EQ(alpha.FillObject().ListBitmap().size(), QSize(4, 4));

    // A list that is freed is forgotten.
    list.reset();
    // Destroying the list clears the alpha object's pointer to it.
    EXPECT_EQ(alpha.ImageList(), nullptr);
    alpha.SetListIndex(0);
    EXPECT_TRUE(alpha.FillObject().ListBitmap().isNull());

    // A controller that gives no pictures leaves the list picture empty.
    TKitBaseController plain;
    alpha.SetImageList(&plain);
    // A controller that is not an IKitImageSource gives no picture.
    EXPECT_TRUE(alpha.FillObject().ListBitmap().isNull());
}

TEST(KitBitmapEffect, AssignCopiesEverything)
{
    OnePictureList list;
    list.picture = filled(1, 1, {5, 5, 5});
    TKitBitmapEffectObject source;
    source.SetFlipVertical(true);
    source.SetFlipHorizontal(true);
    source.SetGrayScale(true);
    source.SetInvert(true);
    source.SetBrightness(-7);
    source.SetBuffered(true);
    source.AlphaBlend().SetStrength(0.3f);
    // The list index is set before the list itself.
    source.AlphaBlend().SetListIndex(0);
    source.AlphaBlend().SetImageList(&list);
    source.AlphaBlend().FillObject().SetStyle(TKitFillStyle::sfBitmapList);

    TKitBitmapEffectObject target;
    KitHeard heard(target);
    target.Assign(source);
    // Assign may notify more than once, so only a lower bound is checked.
    EXPECT_GE(heard.count, 1);
    EXPECT_TRUE(target.FlipVertical());
    EXPECT_TRUE(target.FlipHorizontal());
    EXPECT_TRUE(target.GrayScale());
    EXPECT_TRUE(target.Invert());
    EXPECT_EQ(target.Brightness(), -7);
    EXPECT_TRUE(target.Buffered());
    // The buffering flag is copied, but the target's buffer starts invalid.
    EXPECT_FALSE(target.BufferValid());
    EXPECT_FLOAT_EQ(target.AlphaBlend().Strength(), 0.3f);
    EXPECT_EQ(target.AlphaBlend().ImageList(), &list);
    EXPECT_EQ(target.AlphaBlend().FillObject().Style(), TKitFillStyle::sfBitmapList);
    // The list pointer is shared, and the target loads its own list bitmap from it.
    EXPECT_EQ(target.AlphaBlend().FillObject().ListBitmap(), list.picture);
    EXPECT_EQ(target.GetDescription(), source.GetDescription());
}
