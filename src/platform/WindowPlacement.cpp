#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace placement {
namespace {

// The frame the window system has put around the window: none until it has
// framed it.
QMargins frameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QRect frameRect(const QWidget& window)
{
    return window.geometry().marginsAdded(frameMargins(window));
}

QRect areaRect(const QWidget& window, Area area)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (area) {
    case Area::Desktop:
        return screen ? screen->availableGeometry() : QRect();
    case Area::Screen:
        return screen ? screen->geometry() : QRect();
    case Area::Parent:
        return window.parentWidget() ? frameRect(*window.parentWidget()->window()) : QRect();
    }
    return {};
}

// Places the window whenever the program shows or resizes it, and again
// when its frame turns out other than the one it was placed with: a new
// window gets its frame only once it is on screen.
class Keeper final : public QObject
{
public:
    Keeper(QWidget& window, Area area)
        : QObject(&window)
        , window_(window)
        , area_(area)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_) {
            if (event->type() == QEvent::Expose)
                placeIfFramedAnew();
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) {
                watchHandle();
                place();
            }
            break;
        case QEvent::Resize:
            if (!event->spontaneous() && window_.isVisible())
                place();
            break;
        case QEvent::Move:
            if (event->spontaneous())
                placeIfFramedAnew();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void watchHandle()
    {
        QWindow* handle = window_.windowHandle();
        if (handle && handle != watched_) {
            handle->installEventFilter(this);
            watched_ = handle;
        }
    }

    void place()
    {
        placedWith_ = frameMargins(window_);
        centre(window_, area_);
    }

    void placeIfFramedAnew()
    {
        if (frameMargins(window_) != placedWith_)
            place();
    }

    QWidget& window_;
    const Area area_;
    QPointer<QWindow> watched_;
    QMargins placedWith_;
};

} // namespace

void centre(QWidget& window, Area area)
{
    const QRect target = areaRect(window, area);
    if (target.isEmpty())
        return;
    const QMargins margins = frameMargins(window);
    const QSize frame = window.size().grownBy(margins);
    QPoint origin = target.topLeft()
                    + QPoint((target.width() - frame.width()) / 2, (target.height() - frame.height()) / 2);
    // A dialog over a window near the desktop's edge stays on the desktop,
    // its title bar first.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && area == Area::Parent) {
        const QRect desktop = screen->availableGeometry();
        origin.setX(std::max(std::min(origin.x(), desktop.right() + 1 - frame.width()), desktop.left()));
        origin.setY(std::max(std::min(origin.y(), desktop.bottom() + 1 - frame.height()), desktop.top()));
    }
    // move() takes the frame's corner and counts with the frame Qt last
    // knew, which may be none yet: give it the corner that puts the window
    // itself where the frame known now needs it.
    const QPoint knownFrame = window.geometry().topLeft() - window.pos();
    window.move(origin + QPoint(margins.left(), margins.top()) - knownFrame);
    // While a window opens, Qt passes the move on with the size the window
    // system was first given, before the layout fixed the size; the right
    // size would follow only once the window is on screen. Without a window
    // manager to enforce the size hints, the window system would answer with
    // that stale size and keep it. Give it place and size together.
    if (QWindow* handle = window.windowHandle(); handle && handle->geometry() != window.geometry())
        handle->setGeometry(window.geometry());
}

void keepCentred(QWidget& window, Area area)
{
    window.installEventFilter(new Keeper(window, area));
}

} // namespace placement
