#include "ClickHandler.h"

#include "platform/ErrorEdge.h"

#include <QMouseEvent>
#include <QWidget>

ClickHandler::ClickHandler(QWidget* control, std::function<void()> handler, Trigger trigger)
    : QObject(control)
    , handler_(std::move(handler))
    , trigger_(trigger)
{
}

void ClickHandler::install(QWidget* control, std::function<void()> handler, Trigger trigger)
{
    control->installEventFilter(new ClickHandler(control, std::move(handler), trigger));
}

bool ClickHandler::isInstalledOn(const QWidget* widget)
{
    return widget->findChild<ClickHandler*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

bool ClickHandler::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonPress) {
        pressed_ = true;
        if (trigger_ == Trigger::Press)
            guarded(handler_);
        return true;
    }
    // A release counts only after a press this control took: a press that
    // was held back (an exit check refused its field) clicks nothing.
    const bool click = pressed_ && trigger_ == Trigger::Release;
    pressed_ = false;
    if (click)
        guarded(handler_);
    return true;
}
