#include "KitFaceStates.h"
#include "KitPaper.h"
#include "KitWidgets.h"

#include "groupbox/KitControlInterfaces.h"
#include "groupbox/KitControlStates.h"
#include "groupbox/KitMessages.h"
#include "groupbox/KitMoveSize.h"
#include "groupbox/TKit3DCaption.h"
#include "groupbox/TKitBitmapList.h"
#include "groupbox/TKitColorObject.h"
#include "groupbox/TKitCustomBevelPanel.h"
#include "groupbox/TKitCtlSettings.h"
#include "groupbox/TKitCustomParentPanel.h"
#include "groupbox/TKitFaceController.h"
#include "groupbox/TKitFillObject.h"
#include "groupbox/TKitFont.h"
#include "groupbox/TKitGroupBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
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
    QWidget* BackControl(int /*index*/) const override { return nullptr; }
    int BackControlCount() const override { return 0; }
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

namespace {

// A window with data of its own, which the panel's moved handler writes: a
// handler run after the window went writes freed memory, which the sanitizer
// build reports.
struct DragWindow : QWidget
{
    // The panel's places the window was told of, from its first.
    std::vector<QPoint> places;
    // Its close is refused.
    bool kept = false;

protected:
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!kept); }
};

// A kit panel and a sibling made after it (so above it) in an area of 400 x
// 300, shown with 300 pixels of window around the area, so that the mouse
// can reach them and go well past the area's edges. Points are the area's.
struct MouseWindow
{
    MouseWindow()
    {
        window->resize(1000, 900);
        area->setGeometry(300, 300, 400, 300);
        panel->setGeometry(50, 50, 100, 60);
        sibling->setGeometry(300, 200, 20, 20);
        window->places.push_back(panel->pos());
        panel->SetOnMoved([this, own = window.get()](QObject* sender) {
            EXPECT_EQ(sender, panel);
            own->places.push_back(panel->pos());
            ++moved;
        });
        window->show();
        // What the window system still holds for earlier windows (a pointer
        // an earlier test moved) arrives now, not in the middle of a drag.
        QCoreApplication::processEvents();
    }

    // A press at From, the mouse led to To in steps, and the release there,
    // as the user does it: each event goes to the window, which hands it to
    // the widget under the mouse or to the one that took the press.
    void drag(QPoint from, QPoint to)
    {
        press(from);
        lead(from, to);
        release(to);
    }
    void press(QPoint at) { QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, area->mapToParent(at)); }
    void lead(QPoint from, QPoint to)
    {
        movingWhileDragged = false;
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(window->windowHandle(), area->mapToParent(from + (to - from) * step / 4));
            movingWhileDragged = movingWhileDragged || (panel && panel->MovedByMouse());
        }
    }
    void release(QPoint at)
    {
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, area->mapToParent(at));
    }

    std::unique_ptr<DragWindow> window = std::make_unique<DragWindow>();
    QWidget* area = new QWidget(window.get());
    TKitCustomPanel* panel = new TKitCustomPanel(area);
    QWidget* sibling = new QWidget(area);
    int moved = 0;
    bool movingWhileDragged = false;
};

} // namespace

TEST_F(ControlBase, ASizeableControlIsSizedByItsBorderBand)
{
    MouseWindow window;
    window.panel->SetSizeable(true);
    EXPECT_EQ(window.panel->HitTest(QPoint(98, 58)), htBottomRight);
    EXPECT_EQ(window.panel->HitTest(QPoint(2, 30)), htLeft);
    EXPECT_EQ(window.panel->HitTest(QPoint(50, 30)), htClient);

    // The bottom-right corner, 2 pixels in from it.
    window.drag(QPoint(148, 108), QPoint(178, 128));
    EXPECT_EQ(window.panel->geometry(), QRect(50, 50, 130, 80));
    // Raised above its sibling.
    EXPECT_EQ(window.area->children().last(), window.panel);
    // The left edge: the right one stays.
    window.drag(QPoint(52, 80), QPoint(72, 95));
    EXPECT_EQ(window.panel->geometry(), QRect(70, 50, 110, 80));
    // Sizing is no move by mouse.
    EXPECT_FALSE(window.movingWhileDragged);
    EXPECT_EQ(window.moved, 0);

    // Inside the band a sizeable control that can't move takes the press
    // as any other.
    window.drag(QPoint(120, 90), QPoint(160, 110));
    EXPECT_EQ(window.panel->geometry(), QRect(70, 50, 110, 80));

    // Shrinking stops where the band can still be caught.
    window.drag(QPoint(178, 128), QPoint(0, 0));
    EXPECT_EQ(window.panel->geometry(), QRect(70, 50, 2 * SizeBandWidth + 1, 2 * SizeBandWidth + 1));
}

TEST_F(ControlBase, AMovableControlMovesWithItsDragRectangle)
{
    MouseWindow window;
    window.panel->SetMovable(true);
    EXPECT_EQ(window.panel->HitTest(QPoint(50, 30)), htCaption);
    // Not sizeable: the border band moves it too.
    EXPECT_EQ(window.panel->HitTest(QPoint(1, 1)), htCaption);

    window.drag(QPoint(100, 80), QPoint(125, 70));
    EXPECT_EQ(window.panel->geometry(), QRect(75, 40, 100, 60));
    EXPECT_TRUE(window.movingWhileDragged);
    EXPECT_FALSE(window.panel->MovedByMouse());
    EXPECT_EQ(window.moved, 1);
    EXPECT_EQ(window.area->children().last(), window.panel);

    // A press that moves nothing is no move.
    window.drag(QPoint(100, 80), QPoint(100, 80));
    EXPECT_EQ(window.moved, 1);
    EXPECT_FALSE(window.panel->MovedByMouse());

    // Sizeable and movable: the band sizes, the rest moves.
    window.panel->SetSizeable(true);
    window.drag(QPoint(173, 70), QPoint(183, 70));
    EXPECT_EQ(window.panel->geometry(), QRect(75, 40, 110, 60));
    window.drag(QPoint(120, 70), QPoint(110, 60));
    EXPECT_EQ(window.panel->geometry(), QRect(65, 30, 110, 60));
    EXPECT_EQ(window.moved, 2);

    // A move from code is not a move by mouse.
    window.panel->move(0, 0);
    EXPECT_EQ(window.moved, 2);
}

TEST_F(ControlBase, HitTestOffLeavesTheMouseAlone)
{
    MouseWindow window;
    window.panel->SetMovable(true);
    window.panel->SetSizeable(true);
    window.panel->SetHitTestOff(true);
    EXPECT_EQ(window.panel->HitTest(QPoint(98, 58)), htClient);
    EXPECT_EQ(window.panel->HitTest(QPoint(50, 30)), htClient);
    window.drag(QPoint(148, 108), QPoint(178, 128));
    window.drag(QPoint(100, 80), QPoint(125, 70));
    EXPECT_EQ(window.panel->geometry(), QRect(50, 50, 100, 60));
    EXPECT_EQ(window.moved, 0);
    // Still below the sibling.
    EXPECT_EQ(window.area->children().last(), window.sibling);
}

TEST_F(ControlBase, AControlItsParentsLayoutPlacesIsSizedButNotMoved)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* inner = new QHBoxLayout;
    layout->addLayout(inner);
    auto* panel = new TKitCustomPanel;
    inner->addWidget(panel);
    panel->resize(100, 60);
    panel->SetMovable(true);
    EXPECT_EQ(panel->HitTest(QPoint(50, 30)), htClient);
    panel->SetSizeable(true);
    EXPECT_EQ(panel->HitTest(QPoint(98, 58)), htBottomRight);
}

TEST_F(ControlBase, TheSizingCursorShowsOverTheBand)
{
    MouseWindow window;
    window.panel->setCursor(Qt::PointingHandCursor);
    window.panel->SetSizeable(true);
    EXPECT_TRUE(window.panel->hasMouseTracking());
    const struct
    {
        QPoint at;
        Qt::CursorShape shape;
    } cases[] = {
        {{1, 30}, Qt::SizeHorCursor},    {{98, 30}, Qt::SizeHorCursor},   {{50, 1}, Qt::SizeVerCursor},
        {{50, 58}, Qt::SizeVerCursor},   {{1, 1}, Qt::SizeFDiagCursor},   {{98, 58}, Qt::SizeFDiagCursor},
        {{98, 1}, Qt::SizeBDiagCursor},  {{1, 58}, Qt::SizeBDiagCursor},
    };
    for (const auto& c : cases) {
        QTest::mouseMove(window.panel, c.at);
        EXPECT_EQ(window.panel->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
    // Away from the band the control's own cursor is back.
    QTest::mouseMove(window.panel, QPoint(50, 30));
    EXPECT_EQ(window.panel->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(window.panel->testAttribute(Qt::WA_SetCursor));
    // A control without one of its own shows its parent's again.
    window.panel->unsetCursor();
    QTest::mouseMove(window.panel, QPoint(1, 30));
    EXPECT_EQ(window.panel->cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(window.panel, QPoint(50, 30));
    EXPECT_FALSE(window.panel->testAttribute(Qt::WA_SetCursor));
    window.panel->SetSizeable(false);
    EXPECT_FALSE(window.panel->hasMouseTracking());
}

TEST_F(ControlBase, ADragPastAnEdgeKeepsTheGrabbedPointInsideTheParent)
{
    // The area is 400 x 300, the panel at (50, 50), 100 x 60; a move is
    // grabbed in its middle, a size 2 pixels inside the edge or corner.
    const struct
    {
        QPoint from;
        QPoint to;
        QRect result;
    } cases[] = {
        {{100, 80}, {-250, 80}, {-50, 50, 100, 60}},
        {{100, 80}, {650, 80}, {349, 50, 100, 60}},
        {{100, 80}, {100, -250}, {50, -30, 100, 60}},
        {{100, 80}, {100, 550}, {50, 269, 100, 60}},
        {{100, 80}, {-250, -250}, {-50, -30, 100, 60}},
        {{100, 80}, {650, -250}, {349, -30, 100, 60}},
        {{100, 80}, {-250, 550}, {-50, 269, 100, 60}},
        {{100, 80}, {650, 550}, {349, 269, 100, 60}},
        {{52, 80}, {-250, 80}, {-2, 50, 152, 60}},
        {{148, 80}, {650, 80}, {50, 50, 351, 60}},
        {{100, 52}, {100, -250}, {50, -2, 100, 112}},
        {{100, 108}, {100, 550}, {50, 50, 100, 251}},
        {{52, 52}, {-250, -250}, {-2, -2, 152, 112}},
        {{148, 52}, {650, -250}, {50, -2, 351, 112}},
        {{52, 108}, {-250, 550}, {-2, 50, 152, 251}},
        {{148, 108}, {650, 550}, {50, 50, 351, 251}},
    };
    for (const auto& c : cases) {
        MouseWindow window;
        window.panel->SetMovable(true);
        window.panel->SetSizeable(true);
        const bool moving = window.panel->HitTest(c.from - window.panel->pos()) == htCaption;
        window.drag(c.from, c.to);
        EXPECT_EQ(window.panel->geometry(), c.result) << c.from.x() << "," << c.from.y() << " to " << c.to.x()
                                                      << "," << c.to.y();
        EXPECT_EQ(window.moved, moving ? 1 : 0);
    }
}

TEST_F(ControlBase, AKitParentsBorderIsOutsideTheAreaADragKeeps)
{
    const KitStyle style(QStringLiteral("windows"));
    QWidget window;
    window.resize(800, 700);
    auto* parent = new TKitCustomBevelPanel(&window);
    parent->setGeometry(300, 300, 300, 200);
    parent->Bevel().SetMode(TKitBevelMode::bmWindows);
    parent->SetCtl3D(false);
    auto* panel = new TKitCustomPanel(parent);
    panel->setGeometry(50, 50, 100, 60);
    panel->SetMovable(true);
    window.show();
    // Pressed at the panel's (10, 10), led 200 pixels past the parent's
    // top-left corner.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(360, 360));
    QTest::mouseMove(window.windowHandle(), QPoint(100, 100));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    // The grabbed point stops inside the parent's 1-pixel border.
    EXPECT_EQ(panel->geometry(), QRect(-9, -9, 100, 60));
}

TEST_F(ControlBase, AWindowOfItsOwnIsMovedWithinTheScreens)
{
    TKitCustomPanel panel;
    panel.setWindowFlag(Qt::FramelessWindowHint);
    panel.setGeometry(100, 100, 100, 60);
    panel.SetMovable(true);
    panel.show();
    QCoreApplication::processEvents();
    const QRect screens = panel.screen()->virtualGeometry();
    // Grabbed at its (50, 30), led 30 right and 20 down, then far past the
    // screens' top-left corner.
    QTest::mousePress(panel.windowHandle(), Qt::LeftButton, {}, QPoint(50, 30));
    QTest::mouseMove(panel.windowHandle(), QPoint(80, 50));
    EXPECT_EQ(panel.geometry(), QRect(130, 120, 100, 60));
    const QPoint farAway = screens.topLeft() - QPoint(1000, 1000);
    QTest::mouseMove(panel.windowHandle(), panel.mapFromGlobal(farAway));
    QTest::mouseRelease(panel.windowHandle(), Qt::LeftButton, {}, panel.mapFromGlobal(farAway));
    EXPECT_EQ(panel.geometry(), QRect(screens.topLeft() - QPoint(50, 30), QSize(100, 60)));
}

namespace {

// The mouse window active, the keyboard in an edit field, and Esc a
// shortcut of the window's.
struct KeyboardWindow : MouseWindow
{
    KeyboardWindow()
    {
        edit->setGeometry(300, 20, 80, 20);
        edit->show();
        auto* close = new QAction(window.get());
        close->setShortcut(Qt::Key_Escape);
        window->addAction(close);
        QObject::connect(close, &QAction::triggered, [this] { ++escapes; });
        activate();
    }
    // The window active again, with the keyboard in the edit field.
    void activate()
    {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
    }
    void escape() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }

    QLineEdit* edit = new QLineEdit(area);
    int escapes = 0;
};

} // namespace

TEST_F(ControlBase, EscDuringADragPutsTheControlBack)
{
    const struct
    {
        QPoint from;
        QPoint to;
        QRect whileDragged;
    } cases[] = {
        {{100, 80}, {130, 100}, {80, 70, 100, 60}},
        {{148, 108}, {178, 128}, {50, 50, 130, 80}},
        {{52, 80}, {-250, 80}, {-2, 50, 152, 60}},
    };
    for (const auto& c : cases) {
        KeyboardWindow window;
        window.panel->SetMovable(true);
        window.panel->SetSizeable(true);
        ASSERT_EQ(QApplication::focusWidget(), window.edit);
        window.press(c.from);
        window.lead(c.from, c.to);
        EXPECT_EQ(window.panel->geometry(), c.whileDragged);
        // The edit field has the keyboard, and the window's shortcut waits.
        window.escape();
        EXPECT_EQ(window.panel->geometry(), QRect(50, 50, 100, 60)) << c.from.x() << "," << c.from.y();
        EXPECT_FALSE(window.panel->MovedByMouse());
        EXPECT_EQ(window.escapes, 0);
        // The button still down, the mouse no longer drags.
        window.lead(c.to, c.to + QPoint(20, 20));
        window.release(c.to + QPoint(20, 20));
        EXPECT_EQ(window.panel->geometry(), QRect(50, 50, 100, 60));
        EXPECT_EQ(window.moved, 0);
        // Esc is the window's again.
        window.escape();
        EXPECT_EQ(window.escapes, 1);
    }
}

TEST_F(ControlBase, EveryEndOfADragGivesTheKeyboardBack)
{
    QWidget other;
    other.resize(50, 50);
    const struct
    {
        const char* way;
        std::function<void(KeyboardWindow&)> end;
        // The panel ends where it was dragged, with the moved event.
        bool kept;
        // The way is the release itself.
        bool released = false;
    } cases[] = {
        {"release", [](KeyboardWindow& window) { window.release(QPoint(120, 90)); }, true, true},
        {"another window",
         [&other](KeyboardWindow& window) {
             other.show();
             other.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
             other.hide();
             window.activate();
         },
         true},
        {"hidden", [](KeyboardWindow& window) { window.panel->hide(); }, true},
        {"parent hidden",
         [](KeyboardWindow& window) {
             window.area->hide();
             window.area->show();
             window.edit->setFocus();
         },
         true},
        {"reparented", [](KeyboardWindow& window) { window.panel->setParent(window.sibling); }, true},
        // A disabled control is told of no release.
        {"disabled", [](KeyboardWindow& window) { window.panel->setEnabled(false); }, true},
        {"parent disabled",
         [](KeyboardWindow& window) {
             window.area->setEnabled(false);
             window.area->setEnabled(true);
             window.edit->setFocus();
         },
         true},
        {"modal window",
         [](KeyboardWindow& window) {
             QDialog dialog(window.window.get());
             dialog.setAttribute(Qt::WA_ShowWithoutActivating);
             dialog.setModal(true);
             dialog.show();
             // Over before the dialog is active, if it ever is.
             EXPECT_FALSE(window.panel->MovedByMouse());
             dialog.hide();
             window.activate();
         },
         true},
        {"freed",
         [](KeyboardWindow& window) {
             delete window.panel;
             window.panel = nullptr;
         },
         false},
    };
    for (const auto& c : cases) {
        KeyboardWindow window;
        window.panel->SetMovable(true);
        window.press(QPoint(100, 80));
        window.lead(QPoint(100, 80), QPoint(120, 90));
        c.end(window);
        if (window.panel) {
            // Later moves, with the button down or not, move nothing.
            window.lead(QPoint(120, 90), QPoint(200, 200));
            EXPECT_EQ(window.panel->geometry(), QRect(70, 60, 100, 60)) << c.way;
        }
        if (!c.released)
            window.release(QPoint(200, 200));
        EXPECT_EQ(window.moved, c.kept ? 1 : 0) << c.way;
        window.escape();
        EXPECT_EQ(window.escapes, 1) << c.way;
    }
}

TEST_F(ControlBase, AWindowThatClosesOrGoesTakesTheDragWithoutTheMovedEvent)
{
    const struct
    {
        const char* way;
        std::function<void(KeyboardWindow&)> end;
    } cases[] = {
        {"closed", [](KeyboardWindow& window) { window.window->close(); }},
        {"application quits",
         [](KeyboardWindow&) {
             QTimer::singleShot(0, qApp, &QCoreApplication::quit);
             QApplication::exec();
         }},
        {"freed", [](KeyboardWindow& window) { window.window.reset(); }},
    };
    for (const auto& c : cases) {
        KeyboardWindow window;
        window.panel->SetMovable(true);
        window.press(QPoint(100, 80));
        window.lead(QPoint(100, 80), QPoint(120, 90));
        c.end(window);
        EXPECT_EQ(window.moved, 0) << c.way;
        if (!window.window) {
            // The button goes up over another window, which has the keyboard.
            KeyboardWindow next;
            next.release(QPoint(120, 90));
            next.escape();
            EXPECT_EQ(next.escapes, 1) << c.way;
            continue;
        }
        // Back where the program last heard of it.
        EXPECT_EQ(window.panel->geometry(), QRect(50, 50, 100, 60)) << c.way;
        EXPECT_FALSE(window.panel->MovedByMouse()) << c.way;
        window.activate();
        window.lead(QPoint(120, 90), QPoint(200, 200));
        window.release(QPoint(200, 200));
        EXPECT_EQ(window.panel->geometry(), QRect(50, 50, 100, 60)) << c.way;
        EXPECT_EQ(window.moved, 0) << c.way;
        window.escape();
        EXPECT_EQ(window.escapes, 1) << c.way;
    }
}

TEST_F(ControlBase, ARefusedCloseLeavesTheDragGoing)
{
    KeyboardWindow window;
    window.window->kept = true;
    window.panel->SetMovable(true);
    window.press(QPoint(100, 80));
    window.lead(QPoint(100, 80), QPoint(120, 90));
    window.window->close();
    window.lead(QPoint(120, 90), QPoint(130, 100));
    window.release(QPoint(130, 100));
    EXPECT_EQ(window.panel->geometry(), QRect(80, 70, 100, 60));
    EXPECT_EQ(window.moved, 1);
}

TEST_F(ControlBase, ADragWhoseReleaseWentElsewhereEndsAtTheNextEscOrPress)
{
    const struct
    {
        const char* way;
        std::function<void(KeyboardWindow&, QMenu&)> next;
        // Where the panel ends and how often it was moved.
        QRect result;
        int moved;
    } cases[] = {
        // The key is the popup's.
        {"Esc",
         [](KeyboardWindow&, QMenu& menu) {
             QTest::keyClick(&menu, Qt::Key_Escape);
             EXPECT_FALSE(menu.isVisible());
         },
         {70, 60, 100, 60},
         1},
        // A drag of its own, from where the panel is now.
        {"press",
         [](KeyboardWindow& window, QMenu& menu) {
             menu.hide();
             window.drag(QPoint(150, 100), QPoint(160, 110));
         },
         {80, 70, 100, 60},
         2},
    };
    for (const auto& c : cases) {
        KeyboardWindow window;
        window.panel->SetMovable(true);
        window.press(QPoint(100, 80));
        window.lead(QPoint(100, 80), QPoint(120, 90));
        // A popup takes the mouse, and with it the release.
        QMenu menu(window.window.get());
        menu.addAction(QStringLiteral("Item"));
        menu.popup(window.window->mapToGlobal(QPoint(800, 50)));
        window.release(QPoint(120, 90));
        c.next(window, menu);
        EXPECT_EQ(window.panel->geometry(), c.result) << c.way;
        EXPECT_EQ(window.moved, c.moved) << c.way;
        window.escape();
        EXPECT_EQ(window.escapes, 1) << c.way;
    }
}

TEST_F(ControlBase, TheFaceSlotsAnswerForTheState)
{
    QWidget window;
    auto* panel = new TKitCustomParentPanel(&window);
    QFont own = panel->font();
    own.setItalic(true);
    panel->setFont(own);
    panel->SetCtl3D(false);

    // Without a face controller: the control's own values, and no caption
    // or fill.
    EXPECT_EQ(panel->FaceFont(), own);
    EXPECT_EQ(panel->Face3DCaption(), nullptr);
    EXPECT_FALSE(panel->FaceTransparent());
    EXPECT_TRUE(panel->FaceCtlXP());
    EXPECT_EQ(panel->FaceFill(), nullptr);
    EXPECT_FALSE(panel->FaceCtl3D());

    TKitFaceController controller;
    const StateFace<TKit3DCaption> face(controller.AddItem(stateKey("Normal")));
    panel->SetFaceController(&controller);

    EXPECT_TRUE(panel->FaceFont().bold());
    EXPECT_FALSE(panel->FaceFont().italic());
    EXPECT_EQ(panel->Face3DCaption(), face.caption);
    EXPECT_TRUE(panel->FaceTransparent());
    EXPECT_EQ(panel->FaceFill(), face.fill);
    // The state's control settings turn the visual style off; CtlXP and
    // Ctl3D stay the control's.
    EXPECT_FALSE(panel->ThemedDrawing());
    EXPECT_TRUE(panel->FaceCtlXP());
    EXPECT_FALSE(panel->FaceCtl3D());

    // A state without an item: the control's own again.
    panel->setEnabled(false);
    EXPECT_EQ(panel->FaceFont(), own);
    EXPECT_EQ(panel->Face3DCaption(), nullptr);
    EXPECT_FALSE(panel->FaceTransparent());
    EXPECT_EQ(panel->FaceFill(), nullptr);
    panel->SetTransparent(true);
    EXPECT_TRUE(panel->FaceTransparent());
}

TEST_F(ControlBase, TheInterfacesAnswerForTheControl)
{
    TKitCustomPanel panel;
    TKitGroupBox box;
    auto* theme = dynamic_cast<IKitThemeSupport*>(&panel);
    auto* state = dynamic_cast<IKitControlState*>(&panel);
    auto* moveSize = dynamic_cast<IKitMoveSize*>(&panel);
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(state, nullptr);
    ASSERT_NE(moveSize, nullptr);

    EXPECT_FALSE(theme->SupportsXP());
    EXPECT_TRUE(dynamic_cast<IKitThemeSupport&>(box).SupportsXP());
    theme->SetCtlXP(false);
    EXPECT_FALSE(panel.CtlXP());
    EXPECT_FALSE(state->StateCtlXP());
    EXPECT_FALSE(state->StateThemed());
    panel.SetTransparent(true);
    EXPECT_TRUE(state->StateTransparent());
    EXPECT_TRUE(state->StateCtl3D());
    panel.SetCtl3D(false);
    EXPECT_FALSE(state->StateCtl3D());

    moveSize->SetMovable(true);
    moveSize->SetSizeable(true);
    moveSize->SetHitTestOff(true);
    EXPECT_TRUE(panel.Movable() && panel.Sizeable() && panel.HitTestOff());
    EXPECT_EQ(moveSize->DragRect(), Rect(0, 0, 100, 40));
    EXPECT_EQ(panel.SizeGripRect(), Rect(0, 0, 100, 40));
    int heard = 0;
    moveSize->SetOnMoved([&heard](QObject*) { ++heard; });
    ASSERT_TRUE(moveSize->OnMoved());
    moveSize->OnMoved()(&panel);
    EXPECT_EQ(heard, 1);
}

namespace {

// The classic colours as the style reads them from a widget, its window
// in the face colour too.
QPalette classicPalette()
{
    QPalette p = ClassicColors::Palette();
    p.setColor(QPalette::Window, ClassicColors::Face);
    return p;
}

TKitCustomBevelPanel* windowsBevelPanel(QWidget* parent, QSize size)
{
    auto* panel = new TKitCustomBevelPanel(parent);
    panel->setPalette(classicPalette());
    panel->resize(size);
    panel->Bevel().SetMode(TKitBevelMode::bmWindows);
    return panel;
}

} // namespace

TEST_F(ControlBase, AWindowsBevelIsThePlatformsBorder)
{
    const KitStyle style(QStringLiteral("windows"));
    QWidget window;
    TKitCustomBevelPanel* panel = windowsBevelPanel(&window, QSize(8, 6));
    // The sunken client edge of the style.
    EXPECT_EQ(pixelMap(grabbed(*panel), EdgeLegend), (std::vector<std::string>{
                                                         "SSSSSSSH",
                                                         "SDDDDDFH",
                                                         "SDFFFFFH",
                                                         "SDFFFFFH",
                                                         "SFFFFFFH",
                                                         "HHHHHHHH",
                                                     }));
    EXPECT_EQ(panel->contentsMargins(), QMargins(2, 2, 2, 2));

    // Without Ctl3D a plain line in the window-frame colour.
    panel->SetCtl3D(false);
    EXPECT_EQ(pixelMap(grabbed(*panel), EdgeLegend), (std::vector<std::string>{
                                                         "DDDDDDDD",
                                                         "DFFFFFFD",
                                                         "DFFFFFFD",
                                                         "DFFFFFFD",
                                                         "DFFFFFFD",
                                                         "DDDDDDDD",
                                                     }));
    EXPECT_EQ(panel->contentsMargins(), QMargins(1, 1, 1, 1));

    // Another mode: the bevel draws, and there is no platform border.
    panel->Bevel().SetMode(TKitBevelMode::bmCustom);
    EXPECT_EQ(countOf(grabbed(*panel), ClassicColors::Face), 8 * 6);
    EXPECT_EQ(panel->contentsMargins(), QMargins(0, 0, 0, 0));
    panel->Bevel().SetMode(TKitBevelMode::bmWindows);
    panel->SetCtl3D(true);
    EXPECT_EQ(panel->contentsMargins(), QMargins(2, 2, 2, 2));

    // A bevel that is not the window's border draws itself inside it.
    panel->Bevel().WindowBorder = false;
    panel->Bevel().SetBorderInnerWidth(1);
    EXPECT_EQ(panel->contentsMargins(), QMargins(5, 5, 5, 5));
}

TEST_F(ControlBase, UnderTheVisualStyleAWindowsBevelHasNoBorder)
{
    const KitStyle style(QStringLiteral("fusion"));
    QWidget window;
    TKitCustomBevelPanel* panel = windowsBevelPanel(&window, QSize(8, 6));
    window.show();
    EXPECT_EQ(countOf(grabbed(*panel), ClassicColors::Face), 8 * 6);
    EXPECT_EQ(panel->contentsMargins(), QMargins(0, 0, 0, 0));

    // The kit's drawing switched off: the style's sunken frame.
    style.app().SetUseVisualStyles(false);
    const int frame = panel->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, panel);
    EXPECT_EQ(panel->contentsMargins(), QMargins(frame, frame, frame, frame));
    EXPECT_EQ(countOf(grabbed(*panel), ClassicColors::Face), (8 - 2 * frame) * (6 - 2 * frame));
    style.app().SetUseVisualStyles(true);
    EXPECT_EQ(panel->contentsMargins(), QMargins(0, 0, 0, 0));
}

TEST_F(ControlBase, AGroupBoxDrawsItsWindowsFrameItself)
{
    const KitStyle style(QStringLiteral("windows"));
    TKitGroupBox box;
    EXPECT_EQ(box.Bevel().Mode(), TKitBevelMode::bmWindows);
    box.SetCtl3D(false);
    // Its own etched frame takes 2 pixels, the caption band the top.
    EXPECT_EQ(box.contentsMargins().left(), 2);
    EXPECT_EQ(box.contentsMargins().right(), 2);
    EXPECT_EQ(box.contentsMargins().bottom(), 2);
}

TEST_F(ControlBase, TheBevelPanelsSizeGripSitsInsideItsBevel)
{
    TKitCustomBevelPanel panel;
    panel.resize(100, 60);
    TKitBevel raised;
    raised.SetStyleOuter(TKitBevelStyle::bvRaised);
    raised.SetWidthOuter(2);
    panel.SetBevel(raised);
    const int extent = panel.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &panel);
    ASSERT_GT(extent, 0);
    EXPECT_EQ(panel.SizeGripRect(), Rect(98 - extent, 58 - extent, 98, 58));
    // The drag rectangle stays the whole client area.
    EXPECT_EQ(panel.DragRect(), Rect(0, 0, 100, 60));
}

namespace {

// Counts what its change handler hears.
class HeardPanel : public TKitCustomPanel
{
public:
    QList<QObject*> heard;

protected:
    void Changed(QObject* sender) override
    {
        heard.append(sender);
        TKitCustomPanel::Changed(sender);
    }
};

} // namespace

TEST_F(ControlBase, EndUpdateShowsTheChangesWhenAsked)
{
    HeardPanel panel;
    panel.EndUpdate(false);
    EXPECT_TRUE(panel.heard.isEmpty());
    panel.EndUpdate(true);
    EXPECT_EQ(panel.heard, QList<QObject*>{nullptr});
}

namespace {

// Counts the back updates it is asked for.
class CountingPanel : public TKitCustomPanel
{
public:
    using TKitCustomPanel::TKitCustomPanel;
    int updates = 0;
    void BackUpdate() override
    {
        ++updates;
        TKitCustomPanel::BackUpdate();
    }
};

} // namespace

TEST_F(ControlBase, ABackUpdateReachesEveryChildThatUsesTheBackground)
{
    CountingPanel outer;
    auto* layout = new QHBoxLayout(&outer);
    auto* first = new CountingPanel(&outer);
    auto* label = new QWidget(&outer);
    auto* second = new CountingPanel(&outer);
    auto* grandChild = new CountingPanel(first);
    layout->addWidget(label);

    ASSERT_EQ(outer.BackControlCount(), 4);
    EXPECT_EQ(outer.BackControl(0), nullptr); // the layout
    EXPECT_EQ(outer.BackControl(1), first);
    EXPECT_EQ(outer.BackControl(2), label);
    EXPECT_EQ(outer.BackControl(3), second);
    EXPECT_EQ(outer.BackControl(4), nullptr);
    EXPECT_EQ(outer.BackControl(-1), nullptr);

    outer.BackUpdate();
    EXPECT_EQ(outer.updates, 1);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 1);
    // Through its own parent.
    EXPECT_EQ(grandChild->updates, 1);
}
