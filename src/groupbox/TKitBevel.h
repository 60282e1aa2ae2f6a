#pragma once

#include "KitColor.h"
#include "KitFrames.h"
#include "KitRects.h"
#include "TKitObject.h"

#include <cstdint>

class TKitCanvas;

enum class TKitEdgeStyle : std::uint8_t {
    etRaisedInner,
    etRaisedOuter,
    etSunkenInner,
    etSunkenOuter,
    etBump,
    etEtched,
    etRaised,
    etSunken,
};

enum class TKitBevelMode : std::uint8_t { bmCustom, bmStandard, bmEdge, bmWindows };

// Sides of an edge, as bits.
using TKitFrameSides = std::uint8_t;
inline constexpr TKitFrameSides fsBottom = 0x1;
inline constexpr TKitFrameSides fsLeft = 0x2;
inline constexpr TKitFrameSides fsRight = 0x4;
inline constexpr TKitFrameSides fsTop = 0x8;
inline constexpr TKitFrameSides fsAllSides = fsBottom | fsLeft | fsRight | fsTop;

// The border of a panel-like control in one of four kinds: two bevel rings
// with plain lines between and inside them, a standard frame, a platform edge
// on chosen sides, or the sunken client edge. It draws the border and tells
// its owner how much room the border takes.
class TKitBevel : public TKitObject
{
    Q_OBJECT
public:
    explicit TKitBevel(QObject* parent = nullptr);

    // The inner and outer ring: a shadow ring (bvShadow) is always both.
    TKitBevelStyle StyleInner() const { return styleInner_; }
    void SetStyleInner(TKitBevelStyle value);
    TKitBevelStyle StyleOuter() const { return styleOuter_; }
    void SetStyleOuter(TKitBevelStyle value);
    // 0..50; with bvShadow the inner width counts frame lines and the outer
    // width is the shadow's depth.
    std::uint8_t WidthInner() const { return widthInner_; }
    void SetWidthInner(int value);
    std::uint8_t WidthOuter() const { return widthOuter_; }
    void SetWidthOuter(int value);
    // Plain border lines, and the corners of the shadow.
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);
    // Plain lines inside everything (any kind).
    std::uint8_t BorderInnerWidth() const { return borderInnerWidth_; }
    void SetBorderInnerWidth(std::uint8_t value);
    // Plain lines between the rings.
    std::uint8_t BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(std::uint8_t value);
    TKitFrameSides BorderSides() const { return borderSides_; }
    void SetBorderSides(TKitFrameSides value);
    TKitEdgeStyle EdgeStyle() const { return edgeStyle_; }
    void SetEdgeStyle(TKitEdgeStyle value);
    TColor LightColor() const { return lightColor_; }
    void SetLightColor(TColor value);
    TKitBevelMode Mode() const { return mode_; }
    void SetMode(TKitBevelMode value);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor value);
    // Notifies only while Mode is bmStandard, the only kind it shows in.
    TKitBorderStyle StandardStyle() const { return standardStyle_; }
    void SetStandardStyle(TKitBorderStyle value);

    // The owner shows a bmWindows border as its own window border: the bevel
    // then takes no room and draws nothing in that kind.
    bool WindowBorder = false;

    // Pixels the border takes on each side.
    int Extent() const;
    // As Extent, but the inner ring and the shadow for a custom shadow border.
    int ClientExtent() const;
    // What is left inside Rect for the owner's content.
    TRect ClientRect(const TRect& rect) const;
    // Draws the border into Rect and answers the rectangle inside it. With
    // Transparent the plain lines and the edge kind's background are not
    // painted (their room is still taken).
    TRect Draw(TKitCanvas& canvas, const TRect& rect, bool transparent) const;

    // From another bevel: every value and the window-border flag, then one
    // notification.
    void Assign(const TKitObject& source) override;
    // "{Custom style}", "{Standard style}", "{Edged style}" or "{Windows style}".
    QString GetDescription() const override;

private:
    template <typename T>
    void update(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        Change();
    }
    TRect drawEdge(TKitCanvas& canvas, const TRect& rect, bool transparent) const;
    TRect borderLines(TKitCanvas& canvas, const TRect& rect, int count, bool transparent) const;

    TKitBevelStyle styleInner_ = TKitBevelStyle::bvNone;
    TKitBevelStyle styleOuter_ = TKitBevelStyle::bvNone;
    std::uint8_t widthInner_ = 1;
    std::uint8_t widthOuter_ = 1;
    TColor borderColor_ = clBtnFace;
    std::uint8_t borderInnerWidth_ = 0;
    std::uint8_t borderWidth_ = 0;
    TKitFrameSides borderSides_ = fsAllSides;
    TKitEdgeStyle edgeStyle_ = TKitEdgeStyle::etEtched;
    TColor lightColor_ = clBtnHighlight;
    TKitBevelMode mode_ = TKitBevelMode::bmCustom;
    TColor shadowColor_ = clBtnShadow;
    TKitBorderStyle standardStyle_ = TKitBorderStyle::lsSingleLowered;
};
