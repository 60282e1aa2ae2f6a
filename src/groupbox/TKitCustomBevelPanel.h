#pragma once

#include "TKitBevel.h"
#include "TKitCustomPanel.h"

// A kit panel with a border: its Bevel draws it and takes its room from the
// child area.
class TKitCustomBevelPanel : public TKitCustomPanel
{
    Q_OBJECT
public:
    explicit TKitCustomBevelPanel(QWidget* parent = nullptr);

    TKitBevel& Bevel() { return bevel_; }
    const TKitBevel& Bevel() const { return bevel_; }
    void SetBevel(const TKitBevel& value);

protected:
    // The face controller's bevel for the current state, else Bevel.
    TKitBevel& FaceBevel();
    const TKitBevel& FaceBevel() const;

    TRect AlignArea(const TRect& client) const override;
    void DoThemeChanged() override;
    void Changed(QObject* sender) override;
    void Paint(TKitCanvas& canvas) override;
    // The bevel changed: its room may have changed too.
    void BevelChanged();

private:
    TKitBevel bevel_;
};
