#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QProgressBar>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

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

// A main window of fixed size, its form `client` pixels, is that size in the
// window system too, whatever ran while it opened (nothing but the size hints
// would correct it, and without a window manager nothing enforces them), and
// lies centred on the desktop.
inline void expectFixedSizeCentredOnTheDesktop(QMainWindow& window, QSize client)
{
    QTest::qWait(50);
    EXPECT_EQ(window.centralWidget()->size(), client);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), window.minimumSize());
    EXPECT_EQ(window.windowHandle()->geometry(), window.geometry());
    EXPECT_LE(apart(window.frameGeometry(), desktopArea()), 2);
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
