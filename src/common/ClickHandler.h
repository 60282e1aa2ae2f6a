#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The click handler of a control that takes no focus: a picture, a display,
// its panel, the status bar. A left click runs the handler; the exit checks
// of the window know by it that the control acts on a click.
class ClickHandler : public QObject
{
    Q_OBJECT
public:
    enum class Trigger { Press, Release };

    static void install(QWidget* control, std::function<void()> handler, Trigger trigger = Trigger::Release);

    // True when a click on `widget` itself runs a handler.
    static bool isInstalledOn(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickHandler(QWidget* control, std::function<void()> handler, Trigger trigger);

    std::function<void()> handler_;
    Trigger trigger_;
    bool pressed_ = false;
};
