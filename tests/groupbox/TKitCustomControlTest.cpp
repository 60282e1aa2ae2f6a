#include "KitPaper.h"
#include "KitWidgets.h"

#include "groupbox/KitControlInterfaces.h"
#include "groupbox/KitControlStates.h"
#include "groupbox/KitMessages.h"
#include "groupbox/TKitBitmapList.h"
#include "groupbox/TKitColorObject.h"
#include "groupbox/TKitCustomParentPanel.h"
#include "groupbox/TKitFaceController.h"
#include "groupbox/TKitGroupBox.h"

#include <QCursor>
#include <QEnterEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr QRgb Red = 0xFFFF0000;

QRgb patternAt(int x, int y)
{
    return qRgb(x * 5 % 256, y * 7 % 256, 100);
}

QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, patternAt(x, y));
    }
    return image;
}

// A window that paints the pattern.
class PatternWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(0, 0, pattern(width(), height())); }
};

// A helper object of a window that offers the pattern as the window's back
// bitmap.
class BackgroundGiver : public QObject, public IKitBackground
{
public:
    explicit BackgroundGiver(QObject* owner)
        : QObject(owner)
    {
    }
    QImage picture = pattern(200, 200);
    const QImage* BackBitmap() const override { return &picture; }
    bool HasBackBitmap() const override { return true; }
    bool CopyBackground(TKitCanvas& /*canvas*/, const TRect& /*rect*/, QPoint /*offset*/) override { return false; }
    bool IsTransparent() const override { return false; }
    QPoint MapBackPoint(QPoint point) const override { return point; }
    void BackUpdate() override {}
};

// A box with no border of its own, so that all of it shows its background.
TKitGroupBox* bareBox(QWidget* parent, const QRect& geometry)
{
    auto* box = new TKitGroupBox(parent);
    box->setGeometry(geometry);
    box->setColor(QColor::fromRgb(ClassicColors::Face));
    box->SetBevel(TKitBevel());
    return box;
}

// Every pixel of Image is the pattern seen from Origin, as Expected makes it.
template <typename Expected>
int mismatches(const QImage& image, QPoint origin, Expected expected)
{
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != expected(patternAt(origin.x() + x, origin.y() + y)))
                ++wrong;
        }
    }
    return wrong;
}

QRgb same(QRgb pixel)
{
    return pixel;
}

QRgb inverted(QRgb pixel)
{
    return qRgb(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel));
}

const TKitStateKey& stateKey(const char* name)
{
    for (int i = 0; i < ControlStates().Count(); ++i) {
        if (ControlStates().Name(i) == QLatin1String(name))
            return ControlStates().Key(i);
    }
    throw std::logic_error(name);
}

// A face controller whose state Name paints in Color.
std::unique_ptr<TKitFaceController> faceWith(const char* name, TColor color)
{
    auto controller = std::make_unique<TKitFaceController>();
    auto* object = new TKitColorObject;
    object->SetColor(color);
    controller->AddItem(stateKey(name)).AddSettings(object);
    return controller;
}

void sendEnter(QWidget& widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&widget, &enter);
}

void sendLeave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// Counts the kit's theme refreshes it is sent.
class RefreshCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int refreshed = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == ThemeRefreshMessage())
            ++refreshed;
        return QWidget::event(e);
    }
};

class ControlBase : public ::testing::Test
{
protected:
    const ClassicColors colors;
};

} // namespace

TEST_F(ControlBase, AnOpaqueControlPaintsItsColour)
{
    const KitStyle style(QStringLiteral("fusion"));
    PatternWindow window;
    window.resize(100, 80);
    TKitGroupBox* box = bareBox(&window, QRect(10, 10, 40, 30));
    EXPECT_EQ(countOf(grabbed(*box), ClassicColors::Face), 40 * 30);
}

TEST_F(ControlBase, TransparentUnderTheStyleShowsWhatTheParentPaints)
{
    const KitStyle style(QStringLiteral("fusion"));
    PatternWindow window;
    window.resize(100, 80);
    TKitGroupBox* box = bareBox(&window, QRect(10, 12, 40, 30));
    box->SetTransparent(true);
    EXPECT_EQ(mismatches(grabbed(*box), QPoint(10, 12), same), 0);

    // Without the style the kit shows a transparent control in its colour.
    style.app().SetUseVisualStyles(false);
    EXPECT_EQ(countOf(grabbed(*box), ClassicColors::Face), 40 * 30);
}

TEST_F(ControlBase, ATransparentWindowOfItsOwnShowsItsColour)
{
    const KitStyle style(QStringLiteral("fusion"));
    std::unique_ptr<TKitGroupBox> box(bareBox(nullptr, QRect(0, 0, 20, 10)));
    box->SetTransparent(true);
    EXPECT_EQ(countOf(grabbed(*box), ClassicColors::Face), 20 * 10);
}

TEST_F(ControlBase, AWindowsHelperObjectGivesTheBackground)
{
    QWidget window;
    window.resize(100, 80);
    new BackgroundGiver(&window);
    TKitGroupBox* box = bareBox(&window, QRect(10, 5, 40, 30));
    EXPECT_TRUE(box->HasBackBitmap());
    EXPECT_EQ(box->MapBackPoint(QPoint(1, 2)), QPoint(11, 7));
    EXPECT_EQ(mismatches(grabbed(*box), QPoint(10, 5), same), 0);

    // Through the box's effect.
    box->BackFX().SetInvert(true);
    EXPECT_EQ(mismatches(grabbed(*box), QPoint(10, 5), inverted), 0);
    box->BackFX().SetBuffered(true);
    EXPECT_EQ(mismatches(grabbed(*box), QPoint(10, 5), inverted), 0);
    EXPECT_EQ(mismatches(grabbed(*box), QPoint(10, 5), inverted), 0);
}

TEST_F(ControlBase, AnImageListsPictureIsTheBackgroundOfPanelAndTransparentChildren)
{
    TKitBitmapList images;
    images.BitmapItem(images.AddItem())->SetBitmap(pattern(16, 16));
    QWidget window;
    window.resize(200, 200);
    TKitGroupBox* outer = bareBox(&window, QRect(0, 0, 100, 80));
    outer->SetImageList(&images);
    TKitGroupBox* inner = bareBox(outer, QRect(12, 20, 30, 20));
    inner->SetTransparent(true);

    const QImage outerImage = grabbed(*outer);
    for (const QPoint p : {QPoint(0, 0), QPoint(17, 3), QPoint(99, 79)})
        EXPECT_EQ(outerImage.pixel(p), patternAt(p.x() % 16, p.y() % 16)) << p.x() << "," << p.y();
    const QImage innerImage = grabbed(*inner);
    int wrong = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x)
            wrong += innerImage.pixel(x, y) != patternAt((x + 12) % 16, (y + 20) % 16);
    }
    EXPECT_EQ(wrong, 0);

    // A child that is not transparent keeps its colour.
    inner->SetTransparent(false);
    EXPECT_EQ(countOf(grabbed(*inner), ClassicColors::Face), 30 * 20);
    inner->SetTransparent(true);

    // An image that isn't there, and a list that is freed: no picture.
    outer->SetImageIndex(-1);
    EXPECT_EQ(outer->ImageIndex(), 0);
    outer->SetListIndex(3);
    EXPECT_EQ(countOf(grabbed(*outer), ClassicColors::Face), 100 * 80);
    outer->SetListIndex(0);
    EXPECT_EQ(grabbed(*outer).pixel(17, 3), patternAt(1, 3));
    auto list = std::make_unique<TKitBitmapList>();
    list->BitmapItem(list->AddItem())->SetBitmap(pattern(8, 8));
    outer->SetImageList(list.get());
    list.reset();
    EXPECT_EQ(outer->ImageList(), nullptr);
    EXPECT_EQ(countOf(grabbed(*outer), ClassicColors::Face), 100 * 80);
    EXPECT_EQ(countOf(grabbed(*inner), ClassicColors::Face), 30 * 20);
}

TEST_F(ControlBase, TheMouseAboveMakesTheFaceHot)
{
    QWidget window;
    window.resize(100, 80);
    TKitGroupBox* box = bareBox(&window, QRect(10, 10, 40, 30));
    sendEnter(*box);
    EXPECT_TRUE(box->MouseAbove());
    sendLeave(*box);
    EXPECT_FALSE(box->MouseAbove());

    const auto controller = faceWith("Hot", ColorRGB(255, 0, 0));
    box->SetFaceController(controller.get());
    EXPECT_EQ(controller->Clients().toList(), QList<QObject*>{box});
    EXPECT_EQ(countOf(grabbed(*box), ClassicColors::Face), 40 * 30);
    sendEnter(*box);
    EXPECT_EQ(countOf(grabbed(*box), Red), 40 * 30);

    // Leaving towards a point still inside keeps the face hot, as leaving
    // onto a child does; leaving for good ends it.
    QCursor::setPos(window.mapToGlobal(QPoint(20, 20)));
    sendLeave(*box);
    EXPECT_FALSE(box->MouseAbove());
    QCursor::setPos(window.mapToGlobal(QPoint(90, 70)));
    sendLeave(*box);
    EXPECT_EQ(countOf(grabbed(*box), ClassicColors::Face), 40 * 30);
}

TEST_F(ControlBase, ADisabledControlPaintsItsDisabledFace)
{
    QWidget window;
    TKitGroupBox* box = bareBox(&window, QRect(0, 0, 20, 10));
    auto controller = faceWith("Disabled", ColorRGB(255, 0, 0));
    box->SetFaceController(controller.get());
    box->setEnabled(false);
    EXPECT_EQ(countOf(grabbed(*box), Red), 20 * 10);

    // A freed controller is forgotten.
    controller.reset();
    EXPECT_EQ(box->FaceController(), nullptr);
    EXPECT_EQ(countOf(grabbed(*box), ClassicColors::Face), 20 * 10);
}

TEST_F(ControlBase, AFreedControlLeavesItsController)
{
    TKitFaceController controller;
    auto box = std::make_unique<TKitGroupBox>();
    box->SetFaceController(&controller);
    EXPECT_EQ(controller.Clients().size(), 1);
    box.reset();
    EXPECT_TRUE(controller.Clients().isEmpty());
}

TEST_F(ControlBase, APanelDrawsItsBevelOverItsBackground)
{
    QWidget window;
    auto* panel = new TKitCustomParentPanel(&window);
    panel->setGeometry(0, 0, 6, 5);
    panel->setColor(QColor::fromRgb(ClassicColors::Face));
    TKitBevel raised;
    raised.SetStyleOuter(TKitBevelStyle::bvRaised);
    panel->SetBevel(raised);
    EXPECT_EQ(pixelMap(grabbed(*panel), EdgeLegend), (std::vector<std::string>{
                                                         "HHHHHS",
                                                         "HFFFFS",
                                                         "HFFFFS",
                                                         "HFFFFS",
                                                         "HSSSSS",
                                                     }));
    EXPECT_EQ(panel->contentsMargins(), QMargins(1, 1, 1, 1));
}

TEST_F(ControlBase, AThemeChangeReachesThePanelsChildren)
{
    TKitCustomPanel panel;
    auto* child = new RefreshCounter(&panel);
    panel.SetCtlXP(false);
    EXPECT_EQ(child->refreshed, 1);
    QEvent refresh(ThemeRefreshMessage());
    QCoreApplication::sendEvent(&panel, &refresh);
    EXPECT_EQ(child->refreshed, 2);
}
