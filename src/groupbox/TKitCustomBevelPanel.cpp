#include "TKitCustomBevelPanel.h"

#include "KitFaceQueries.h"

TKitCustomBevelPanel::TKitCustomBevelPanel(QWidget* parent)
    : TKitCustomPanel(parent)
{
    bevel_.WindowBorder = true;
    connect(&bevel_, &TKitObject::OnChange, this, [this](TKitObject* sender) { Changed(sender); });
    Realign();
}

void TKitCustomBevelPanel::SetBevel(const TKitBevel& value)
{
    bevel_.Assign(value);
}

TKitBevel& TKitCustomBevelPanel::FaceBevel()
{
    auto* bevel = FaceStateObject<TKitBevel>(FaceController(), *this);
    return bevel ? *bevel : bevel_;
}

const TKitBevel& TKitCustomBevelPanel::FaceBevel() const
{
    const auto* bevel = FaceStateObject<TKitBevel>(FaceController(), *this);
    return bevel ? *bevel : bevel_;
}

TRect TKitCustomBevelPanel::AlignArea(const TRect& client) const
{
    return FaceBevel().ClientRect(client);
}

void TKitCustomBevelPanel::DoThemeChanged()
{
    RecreateWnd();
}

void TKitCustomBevelPanel::Changed(QObject* sender)
{
    if (sender == &bevel_)
        BevelChanged();
    else
        TKitCustomPanel::Changed(sender);
}

void TKitCustomBevelPanel::Paint(TKitCanvas& canvas)
{
    PaintBackground(canvas);
    FaceBevel().Draw(canvas, ClientRect(), Transparent());
}

void TKitCustomBevelPanel::BevelChanged()
{
    RecreateWnd();
}
