#pragma once

#include "TKitCustomBevelPanel.h"

#include <QImage>

#include <optional>

// A kit panel that can own a back bitmap: the image of its image list over
// its whole area, which its own painting and its transparent children use.
class TKitCustomParentPanel : public TKitCustomBevelPanel
{
    Q_OBJECT
public:
    explicit TKitCustomParentPanel(QWidget* parent = nullptr);

    const QImage* BackBitmap() const override;
    bool HasBackBitmap() const override;
    bool CopyBackground(TKitCanvas& canvas, const TRect& rect, QPoint offset) override;
    QPoint MapBackPoint(QPoint point) const override;

protected:
    // Draws the image into the back bitmap again; unless Force, only when
    // the control's size changed. Without a usable image, or while the panel
    // is transparent, there is no back bitmap.
    void RebuildBackBitmap(bool force);

    void Changed(QObject* sender) override;
    void ImageChanged(QObject* sender) override;
    bool PaintsFromBackBitmap() const override;
    void PaintBackground(TKitCanvas& canvas) override;
    void Paint(TKitCanvas& canvas) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool hasUsableImage() const;

    std::optional<QImage> backBitmap_;
};
