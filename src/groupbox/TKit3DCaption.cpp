/*
 * Holds a caption's 3D text settings and reports changes. Every setter goes through Update, which
 * calls Change only when the value differs. Assign copies all values from another caption through
 * Copy3DValues and then notifies once. GetDescription labels the caption by its style.
 */
#include "TKit3DCaption.h"

namespace {

// Maps each style to the label GetDescription puts in braces; tdNone reads "Disabled".
QLatin1String styleName(TKitThreeDStyle style)
{
    switch (style) {
    case TKitThreeDStyle::tdNone:
        return QLatin1String("Disabled");
    case TKitThreeDStyle::tdSunken:
        return QLatin1String("sunken");
    case TKitThreeDStyle::tdRaised:
        return QLatin1String("raised");
    case TKitThreeDStyle::tdSunkenShadow:
        return QLatin1String("sunken shadow");
    case TKitThreeDStyle::tdRaisedShadow:
        return QLatin1String("raised shadow");
    case TKitThreeDStyle::tdPColorSunken:
        return QLatin1String("PColor sunken");
    case TKitThreeDStyle::tdPColorRaised:
        return QLatin1String("PColor raised");
    case TKitThreeDStyle::tdShadow:
        return QLatin1String("shadow");
    case TKitThreeDStyle::tdOutline:
        return QLatin1String("outline");
    case TKitThreeDStyle::tdExtrude:
        return QLatin1String("extrude");
    case TKitThreeDStyle::tdExtrudeEnh:
        return QLatin1String("extrude enh");
    }
    // A number outside the styles has no name.
    return {};
}

} // namespace

TKit3DCaption::TKit3DCaption(QObject* parent)
    : TKitObject(parent)
{
}

void TKit3DCaption::SetDisabledStyle(TKitDisabledStyle value)
{
    Update(disabledStyle_, value);
}

void TKit3DCaption::SetLightDepth(std::uint8_t value)
{
    Update(lightDepth_, value);
}

void TKit3DCaption::SetShadowDepth(std::uint8_t value)
{
    Update(shadowDepth_, value);
}

void TKit3DCaption::SetLightColor(TColor value)
{
    Update(lightColor_, value);
}

void TKit3DCaption::SetShadowColor(TColor value)
{
    Update(shadowColor_, value);
}

void TKit3DCaption::SetStyle(TKitThreeDStyle value)
{
    Update(style_, value);
}

void TKit3DCaption::SetOrientation(TKitThreeDOrientation value)
{
    Update(orientation_, value);
}

void TKit3DCaption::SetTracing(std::int32_t value)
{
    Update(tracing_, value);
}

void TKit3DCaption::Assign(const TKitObject& source)
{
    // Assigning an object to itself returns at once, with no notification.
    if (&source == this)
        return;
    // A source that is not a 3D caption is left to the base class's Assign.
    const auto* caption = qobject_cast<const TKit3DCaption*>(&source);
    if (!caption) {
        TKitObject::Assign(source);
        return;
    }
    Copy3DValues(*caption);
    // Change runs once after the copy, even when every value already matched.
    Change();
}

QString TKit3DCaption::GetDescription() const
{
    // Example: tdSunken gives "{sunken}", tdNone gives "{Disabled}", and a number outside the
    // styles gives "{}".
    return QStringLiteral("{%1}").arg(styleName(style_));
}

// The eight fields are set directly so that Assign, and not each field, decides when to notify.
void TKit3DCaption::Copy3DValues(const TKit3DCaption& source)
{
    disabledStyle_ = source.disabledStyle_;
    lightDepth_ = source.lightDepth_;
    shadowDepth_ = source.shadowDepth_;
    lightColor_ = source.lightColor_;
    shadowColor_ = source.shadowColor_;
    style_ = source.style_;
    orientation_ = source.orientation_;
    tracing_ = source.tracing_;
}
