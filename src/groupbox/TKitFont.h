#pragma once

#include "KitColor.h"
#include "TKitObject.h"

#include <QFont>

// A font as the kit's controls keep one of their own (a caption's font, a
// face controller's font of a state): face, size and style, and the colour
// its text is written in.
class TKitFont : public TKitObject
{
    Q_OBJECT
public:
    explicit TKitFont(QObject* parent = nullptr);

    const QFont& Font() const { return font_; }
    // Face, size and style from Value; the colour stays.
    void SetFont(const QFont& value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    QString Name() const { return font_.family(); }
    void SetName(const QString& value);
    bool Bold() const { return font_.bold(); }
    void SetBold(bool value);

    // From another font: face, size, style and colour, then one notification.
    void Assign(const TKitObject& source) override;

private:
    QFont font_;
    TColor color_ = clWindowText;
};
