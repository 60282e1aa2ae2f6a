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

    // The square of the style's scroll-bar extent in the bottom-right
    // corner of the area inside the bevel.
    TRect SizeGripRect() const override;

protected:
    // The face controller's bevel for the current state, else Bevel.
    TKitBevel& FaceBevel();
    const TKitBevel& FaceBevel() const;

    // A bmWindows bevel is the platform's border: the sunken client edge
    // with Ctl3D, else a plain line; none under the visual style.
    TKitWindowBorder WindowBorder() const override;
    TRect AlignArea(const TRect& client) const override;
    void DoThemeChanged() override;
    void Ctl3DChanged() override;
    void Changed(QObject* sender) override;
    void Paint(TKitCanvas& canvas) override;
    // The bevel changed: its room may have changed too.
    void BevelChanged();

private:
    TKitBevel bevel_;
};
