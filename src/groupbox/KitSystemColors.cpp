#include "KitSystemColors.h"

#include <QGuiApplication>

#include <array>
#include <optional>

namespace {

std::optional<QPalette> fixedPalette;

struct Source
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Where each system colour index finds its value in a palette.
constexpr std::array<Source, 31> sources = {{
    {QPalette::Active, QPalette::Button}, // 0 scroll bar
    {QPalette::Active, QPalette::Window}, // 1 desktop
    {QPalette::Active, QPalette::Highlight}, // 2 active caption
    {QPalette::Inactive, QPalette::Mid}, // 3 inactive caption
    {QPalette::Active, QPalette::Window}, // 4 menu
    {QPalette::Active, QPalette::Base}, // 5 window
    {QPalette::Active, QPalette::Shadow}, // 6 window frame
    {QPalette::Active, QPalette::WindowText}, // 7 menu text
    {QPalette::Active, QPalette::Text}, // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Button}, // 10 active border
    {QPalette::Inactive, QPalette::Button}, // 11 inactive border
    {QPalette::Active, QPalette::Mid}, // 12 application workspace
    {QPalette::Active, QPalette::Highlight}, // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button}, // 15 button face
    {QPalette::Active, QPalette::Dark}, // 16 button shadow
    {QPalette::Disabled, QPalette::Text}, // 17 grey text
    {QPalette::Active, QPalette::ButtonText}, // 18 button text
    {QPalette::Disabled, QPalette::WindowText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light}, // 20 button highlight
    {QPalette::Active, QPalette::Shadow}, // 21 dark shadow
    {QPalette::Active, QPalette::Midlight}, // 22 light
    {QPalette::Active, QPalette::ToolTipText}, // 23 info text
    {QPalette::Active, QPalette::ToolTipBase}, // 24 info background
    {QPalette::Active, QPalette::NoRole}, // 25 none
    {QPalette::Active, QPalette::Link}, // 26 hot light
    {QPalette::Active, QPalette::Highlight}, // 27 gradient of the active caption
    {QPalette::Inactive, QPalette::Mid}, // 28 gradient of the inactive caption
    {QPalette::Active, QPalette::Highlight}, // 29 menu highlight
    {QPalette::Active, QPalette::Window}, // 30 menu bar
}};

QPalette currentPalette()
{
    if (fixedPalette)
        return *fixedPalette;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette();
    return QPalette(Qt::lightGray);
}

} // namespace

QRgb KitSystemColors::SystemColor(int index)
{
    if (index < 0 || index >= int(sources.size()) || sources[std::size_t(index)].role == QPalette::NoRole)
        return qRgb(0, 0, 0);
    const Source& source = sources[std::size_t(index)];
    return currentPalette().color(source.group, source.role).rgb();
}

void KitSystemColors::UsePalette(const QPalette& palette)
{
    fixedPalette = palette;
}

void KitSystemColors::UseApplicationPalette()
{
    fixedPalette.reset();
}

TColor ColorToRGB(TColor color)
{
    if ((std::uint32_t(color) & 0xFF000000u) == 0xFF000000u) {
        const QRgb rgb = KitSystemColors::SystemColor(color & 0xFF);
        return ColorRGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    return color & 0xFFFFFF;
}

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor RGBOf(QRgb pixel)
{
    return ColorRGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
