#pragma once

#include <QTabWidget>

// A page control with button-style tabs: each tab is drawn as a push button,
// the current page's pressed, side by side with a small gap and no frame
// around the pages. Clicks and Ctrl+Tab turn the pages as on any tab widget.
class ButtonPageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit ButtonPageControl(QWidget* parent = nullptr);

    // The room left between two buttons.
    static constexpr int ButtonGap = 3;
};
