#pragma once

#include "common/TransferWindow.h"

namespace keypad {

struct Forms;

// The keypad transfer window: its exchanges are the keypad's.
class TForm6 : public TransferWindow
{
    Q_OBJECT
public:
    explicit TForm6(Forms& forms, QWidget* parent = nullptr);

    // Enables the main window's "Načíst" and "Zapsat".
    void tlenable(bool enabled) override;

private:
    void enableMainTimer() override;
    QString text(TransferText which) const override;

    Forms& forms_;
};

} // namespace keypad
