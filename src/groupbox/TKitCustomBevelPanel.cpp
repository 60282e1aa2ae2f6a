/*
 * A panel whose border is drawn by a TKitBevel: a change of the panel's own bevel reaches Changed
 * and recreates the window. The face controller's bevel for the current state, when it has one,
 * takes the place of the panel's own in painting, child layout, the size grip and the choice of
 * window border. A bmWindows bevel without visual styles uses the platform border instead; theme
 * and Ctl3D changes recreate the window so this choice is made again.
 */
#include "TKitCustomBevelPanel.h"

#include "KitFaceQueries.h"
#include "TKitApplication.h"

#include <QStyle>

namespace {

bool visualStylesInUse()
{
    const TKitApplication* app = KitApplicationObject();
    return app && app->VisualStylesInUse();
}

} // namespace

TKitCustomBevelPanel::TKitCustomBevelPanel(QWidget* parent)
    : TKitCustomPanel(parent)
{
    bevel_.WindowBorder = true;
    connect(&bevel_, &TKitObject::OnChange, this, [this](TKitObject* sender) { Changed(sender); });
    // Lays the children out inside the bevel's room from the start.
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

TRect TKitCustomBevelPanel::SizeGripRect() const
{
    const TRect area = FaceBevel().ClientRect(ClientRect());
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Example: inner area right 200 and bottom 100 with extent 16 gives (184,84,200,100).
    return Rect(area.Right - extent, area.Bottom - extent, area.Right, area.Bottom);
}

TKitWindowBorder TKitCustomBevelPanel::WindowBorder() const
{
    if (FaceBevel().Mode() != TKitBevelMode::bmWindows || visualStylesInUse())
        return TKitWindowBorder::wbNone;
    return Ctl3D() ? TKitWindowBorder::wbClientEdge : TKitWindowBorder::wbSingle;
}

TRect TKitCustomBevelPanel::AlignArea(const TRect& client) const
{
    return FaceBevel().ClientRect(client);
}

void TKitCustomBevelPanel::DoThemeChanged()
{
    RecreateWnd();
}

void TKitCustomBevelPanel::Ctl3DChanged()
{
    // Only a platform border depends on Ctl3D, so only then is the window recreated.
    if (WindowBorder() != TKitWindowBorder::wbNone)
        RecreateWnd();
    TKitCustomPanel::Ctl3DChanged();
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
