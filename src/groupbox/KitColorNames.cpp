/*
 * Turns a colour value into the text the designer writes for it. The standard-colour table is
 * searched first, in order, so a value listed there always gets its name. Next, a value whose top
 * byte is 0xFF is named if its low byte indexes a named slot of the system table. Anything else
 * becomes a dollar sign and eight hex digits.
 */
#include "KitColorNames.h"

#include <array>
#include <utility>

namespace {

constexpr std::pair<TColor, const char*> namedColors[] = {
    {0x000000, "clBlack"},    {0x000080, "clMaroon"},    {0x008000, "clGreen"},      {0x008080, "clOlive"},
    {0x800000, "clNavy"},     {0x800080, "clPurple"},    {0x808000, "clTeal"},       {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},   {0x0000FF, "clRed"},       {0x00FF00, "clLime"},       {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},     {0xFF00FF, "clFuchsia"},   {0xFFFF00, "clAqua"},       {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"},      {0xA4A0A0, "clMedGray"},
    {clNone, "clNone"},       {0x20000000, "clDefault"},
};

// By system colour index; index 25 has no name.
constexpr std::array<const char*, 31> systemColorNames = {
    "clScrollBar",     "clBackground",      "clActiveCaption",   "clInactiveCaption",
    "clMenu",          "clWindow",          "clWindowFrame",     "clMenuText",
    "clWindowText",    "clCaptionText",     "clActiveBorder",    "clInactiveBorder",
    "clAppWorkSpace",  "clHighlight",       "clHighlightText",   "clBtnFace",
    "clBtnShadow",     "clGrayText",        "clBtnText",         "clInactiveCaptionText",
    "clBtnHighlight",  "cl3DDkShadow",      "cl3DLight",         "clInfoText",
    "clInfoBk",        nullptr,             "clHotLight",        "clGradientActiveCaption",
    "clGradientInactiveCaption", "clMenuHighlight", "clMenuBar",
};

} // namespace

QString ColorToString(TColor color)
{
    for (const auto& [value, name] : namedColors) {
        if (value == color)
            return QLatin1String(name);
    }
    const auto bits = std::uint32_t(color);
    // Example: 0xFF00000F gives index 15, which is inside the 31 slots and named, so the result is
    // "clBtnFace". 0xFF000019 lands on the empty slot 25 and 0xFF000040 lies past the end, so both
    // fall through to hex.
    if ((bits & 0xFFFFFF00u) == 0xFF000000u && (bits & 0xFF) < systemColorNames.size()
        && systemColorNames[bits & 0xFF])
        return QLatin1String(systemColorNames[bits & 0xFF]);
    // Padded with zeros to eight digits, then upper-cased as a whole, so 0xabcdef gives
    // "$00ABCDEF".
    return QStringLiteral("$%1").arg(bits, 8, 16, QLatin1Char('0')).toUpper();
}
