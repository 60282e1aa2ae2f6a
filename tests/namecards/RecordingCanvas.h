#pragma once

#include "namecards/CardCanvas.h"

#include <QList>

#include <optional>

// A card canvas that records what is drawn. At 254 dots per inch a
// millimetre is 10 dots; a text is 2 dots wide per character and point and
// 3 dots high per point, so every position can be worked out by hand.
class RecordingCanvas final : public namecards::CardCanvas
{
public:
    struct Text
    {
        int page;
        int x;
        int y;
        QString text;
        int fontSize;
        std::optional<QColor> brush;
        QRect clip;

        // The part of the text's cell that reaches the page.
        QRect ink() const { return QRect(x, y, int(text.size()) * fontSize * 2, fontSize * 3).intersected(clip); }
    };
    struct Frame
    {
        int page;
        QRect rect;
        QColor color;
    };
    struct Picture
    {
        int page;
        QRect target;
        QSize size;
        QRect clip;

        // The part of the picture that reaches the page.
        QRect ink() const { return target.intersected(clip); }
    };

    int dpi = 254;
    int pageHeightMm = 297;

    int pages = 1;
    QList<Text> texts;
    QList<Frame> frames;
    QList<Picture> pictures;

    int dotsPerInch() const override { return dpi; }
    int pageHeight() const override { return pageHeightMm * dpi * 10 / 254; }
    void newPage() override { ++pages; }
    void setFontSize(int points) override { fontSize_ = points; }
    QSize textExtent(const QString& text) override { return QSize(int(text.size()) * fontSize_ * 2, fontSize_ * 3); }
    void setBrushColor(const QColor& color) override { brush_ = color; }
    void frameRect(const QRect& rect) override { frames.append({pages, rect, brush_.value_or(QColor())}); }
    void textOut(int x, int y, const QString& text, const QRect& clip) override
    {
        texts.append({pages, x, y, text, fontSize_, brush_, clip});
    }
    void stretchDraw(const QRect& target, const QImage& picture, const QRect& clip) override
    {
        pictures.append({pages, target, picture.size(), clip});
    }

    const Text* textOf(const QString& text) const
    {
        for (const Text& t : texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }

private:
    int fontSize_ = 0;
    std::optional<QColor> brush_;
};
