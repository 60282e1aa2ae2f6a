#pragma once

#include "KitGroupCaption.h"
#include "TKit3DCaption.h"
#include "TKitCustomParentPanel.h"
#include "TKitFont.h"
#include "TKitFxCaption.h"

// The framed, captioned container: a frame around the child area and a
// caption on the frame line at one of twelve places, in a 3D style of its
// own and turned on the left and right sides. Drawn through the visual style
// when the kit uses one, else as an etched frame or the bevel's border.
class TKitCustomGroupBox : public TKitCustomParentPanel
{
    Q_OBJECT
public:
    explicit TKitCustomGroupBox(QWidget* parent = nullptr);

    TKitGroupCaptionAlign Alignment() const { return alignment_; }
    void SetAlignment(TKitGroupCaptionAlign value);
    // Distance of a caption at the start or end of its side from the corner.
    int CaptionOffset() const { return captionOffset_; }
    void SetCaptionOffset(int value);
    // An ampersand marks the accelerator and is not drawn.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    // The caption's own font; children never see it.
    TKitFont& CaptionFont() { return captionFont_; }
    void SetCaptionFont(const TKitFont& value);
    // The caption font follows the box's font (its parent's, unless the box
    // has one of its own). A change of the caption font ends that.
    bool CaptionParentFont() const { return captionParentFont_; }
    void SetCaptionParentFont(bool value);
    TKit3DCaption& CaptionFont3D() { return captionFont3D_; }
    void SetCaptionFont3D(const TKit3DCaption& value);
    // With the visual style, the caption takes the style's colour.
    bool CtlXPCaptionColor() const { return ctlXPCaptionColor_; }
    void SetCtlXPCaptionColor(bool value);
    // Thickness of the caption band.
    int CaptionHeight() const { return captionHeight_; }

    QSize minimumSizeHint() const override;
    bool SupportsXP() const override;

protected:
    // A bmWindows box draws its own frame: no border from the platform.
    TKitWindowBorder WindowBorder() const override;
    TRect AlignArea(const TRect& client) const override;
    void Changed(QObject* sender) override;
    void Paint(TKitCanvas& canvas) override;
    void changeEvent(QEvent* event) override;

private:
    // Turns the caption for its side and measures the caption band; the child
    // area follows a new thickness.
    void MeasureCaption();
    // The caption font becomes the box's font, and keeps following it.
    void FollowParentFont();
    void DrawFrame(TKitCanvas& canvas, const TRect& rect);
    void EraseCaption(TKitCanvas& canvas, const TRect& rect, bool themed);

    bool showAccelChar_ = true;
    TKitGroupCaptionAlign alignment_ = TKitGroupCaptionAlign::gcaTopLeft;
    int captionOffset_ = 8;
    TKitFont captionFont_;
    bool captionParentFont_ = true;
    TKit3DCaption captionFont3D_;
    bool ctlXPCaptionColor_ = true;
    int captionHeight_ = 0;
    // The 3D style with the turn of the side; all measuring and drawing of
    // the caption uses it.
    TKitFxCaption fxCaption_;
};
