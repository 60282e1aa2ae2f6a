#pragma once

#include <QPushButton>

namespace namecards {

// A push button whose caption wraps at blanks to fit the button.
class WordWrapButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace namecards
