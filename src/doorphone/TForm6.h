#pragma once

#include "common/TransferWindow.h"
#include "link/ActivityLamp.h"

namespace doorphone {

struct Forms;

// The door-phone transfer window: its exchanges are the door unit's, and it
// colours the main window's activity lamp.
class TForm6 : public TransferWindow, private ActivityLamp
{
    Q_OBJECT
public:
    explicit TForm6(Forms& forms, QWidget* parent = nullptr);

    // Enables "Načíst vše", "Zapsat vše" and the action dialog's read button.
    void tlenable(bool enabled) override;

private:
    void setLamp(const QColor& color) override;
    QColor schemeColor() const override;
    void enableMainTimer() override;
    QString text(TransferText which) const override;

    Forms& forms_;
};

} // namespace doorphone
