#pragma once

#include "common/ReportCanvas.h"

#include <QList>
#include <QStringList>

// A report canvas that records what a report draws, for tests. A text is
// Width dots wide per character and point of font size.
class RecordingReportCanvas final : public ReportCanvas
{
public:
    static constexpr int Width = 4;

    RecordingReportCanvas(int pageWidth, int pageHeight, int dotsPerInch);

    struct Text
    {
        int page;
        int x;
        int y;
        QString text;
        int fontSize;
        ReportFontStyles style;
        QColor background; // invalid while the brush is clear
    };
    struct Frame
    {
        int page;
        int left;
        int top;
        int right;
        int bottom;
        QColor color;
    };

    QList<Text> texts;
    QList<Frame> frames;
    int pages = 1;
    int fontSize = 0;
    ReportFontStyles fontStyle;

    // The first text that reads `text`, or nullptr.
    const Text* find(const QString& text) const;
    // The texts of every printed line, left to right, in the order the lines
    // were begun.
    QList<QStringList> lines() const;

    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    int dotsPerInchX() const override { return dpi_; }
    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) const override;
    void setFontSize(int points) override { fontSize = points; }
    void setFontStyle(ReportFontStyles style) override { fontStyle = style; }
    void setBrushColor(const QColor& color) override { brush_ = color; }
    void frameRect(int left, int top, int right, int bottom) override;
    void newPage() override { ++pages; }

private:
    int width_;
    int height_;
    int dpi_;
    QColor brush_;
};
