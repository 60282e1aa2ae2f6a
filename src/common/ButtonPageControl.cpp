/*
 * Gives QTabWidget a tab bar that paints each tab as a push button. The size hint adds the gap on
 * the right, and painting takes the gap back off each button's rect, so the buttons stand apart.
 */
#include "ButtonPageControl.h"

#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace {

class ButtonTabBar final : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        return QTabBar::tabSizeHint(index) + QSize(ButtonPageControl::ButtonGap, 0);
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            QStyleOptionButton button;
            // Copies the base option fields, such as state, palette and rect, from the tab before
            // the button-specific ones are set.
            static_cast<QStyleOption&>(button) = tab;
            button.rect = tab.rect.adjusted(0, 0, -ButtonPageControl::ButtonGap, 0);
            button.text = tab.text;
            button.icon = tab.icon;
            button.iconSize = tab.iconSize;
            // Selected is cleared so that the button look comes only from Sunken and On, or
            // Raised.
            button.state &= ~QStyle::State_Selected;
            button.state |= i == currentIndex() ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
            painter.drawControl(QStyle::CE_PushButton, button);
        }
    }
};

} // namespace

ButtonPageControl::ButtonPageControl(QWidget* parent)
    : QTabWidget(parent)
{
    // Set in the constructor, before any page can be added.
    setTabBar(new ButtonTabBar(this));
    // Button-style pages have no frame of their own.
    setDocumentMode(true);
}
