/*
 * Keeps a font and its text colour and notifies through Change only when a setter alters a value;
 * SetName and SetBold edit a copy of the font and pass it to SetFont, so they share its equality
 * check.
 */
#include "TKitFont.h"

TKitFont::TKitFont(QObject* parent)
    : TKitObject(parent)
{
}

void TKitFont::SetFont(const QFont& value)
{
    if (value == font_)
        return;
    font_ = value;
    Change();
}

void TKitFont::SetColor(TColor value)
{
    if (value == color_)
        return;
    color_ = value;
    Change();
}

void TKitFont::SetName(const QString& value)
{
    QFont font = font_;
    font.setFamily(value);
    SetFont(font);
}

void TKitFont::SetBold(bool value)
{
    QFont font = font_;
    font.setBold(value);
    SetFont(font);
}

void TKitFont::Assign(const TKitObject& source)
{
    const auto* other = qobject_cast<const TKitFont*>(&source);
    if (!other) {
        TKitObject::Assign(source);
        return;
    }
    // Both fields are written directly, so a change to both gives a single notification.
    font_ = other->font_;
    color_ = other->color_;
    Change();
}
