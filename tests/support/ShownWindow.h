#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// A window as it was on screen while a command had it open.
struct ShownWindow
{
    bool seen = false;
    QString title;
    QRect frame;
};

// Runs `open`, which shows `window` (modally, as its command does), and
// records the window once it is on screen with its contents laid out. The
// window is closed then, unless it ends by itself (`closeIt` false).
inline ShownWindow whileShown(QWidget* window, const std::function<void()>& open, bool closeIt = true)
{
    ShownWindow shown;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (!window->isVisible())
            return;
        poll.stop();
        QCoreApplication::sendPostedEvents();
        shown = {true, window->windowTitle(), window->frameGeometry()};
        if (closeIt)
            window->close();
    });
    poll.start(0);
    open();
    return shown;
}

// How far two centres lie apart, in pixels along both axes.
inline int apart(const QRect& a, const QRect& b)
{
    return (a.center() - b.center()).manhattanLength();
}

inline QRect desktopArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

inline QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// Whether `bar` at `value` draws nothing but the bar: it looks as it does
// with no text to draw at all.
inline bool drawsNoText(QProgressBar* bar, int value)
{
    bar->setValue(value);
    const QImage shown = bar->grab().toImage();
    const QString format = bar->format();
    bar->setFormat(QString());
    const QImage bare = bar->grab().toImage();
    bar->setFormat(format);
    return shown == bare;
}
