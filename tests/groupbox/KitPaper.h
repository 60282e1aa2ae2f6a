#pragma once

#include "groupbox/KitSystemColors.h"
#include "groupbox/TKitCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <map>
#include <string>
#include <vector>

// The classic system colours, in place while the object lives, so pixel tests
// do not depend on the style that runs.
struct ClassicColors
{
    static constexpr QRgb Face = 0xFFC0C0C0;
    static constexpr QRgb Shadow = 0xFF808080;
    static constexpr QRgb Highlight = 0xFFFFFFFF;
    static constexpr QRgb DarkShadow = 0xFF000000;
    static constexpr QRgb Light = 0xFFDFDFDF;
    static constexpr QRgb GrayText = 0xFF808081;

    // The classic colours in the roles the kit and the style read them from.
    static QPalette Palette()
    {
        QPalette p;
        p.setColor(QPalette::Button, Face);
        p.setColor(QPalette::Dark, Shadow);
        p.setColor(QPalette::Light, Highlight);
        p.setColor(QPalette::Shadow, DarkShadow);
        p.setColor(QPalette::Midlight, Light);
        return p;
    }

    ClassicColors()
    {
        QPalette p = Palette();
        // Text first: it sets every group, the disabled one included.
        p.setColor(QPalette::Text, 0xFF000000);
        p.setColor(QPalette::Disabled, QPalette::Text, GrayText);
        KitSystemColors::UsePalette(p);
    }
    ~ClassicColors() { KitSystemColors::UseApplicationPalette(); }
};

// A small picture in one background colour with a canvas on it.
class Paper
{
public:
    explicit Paper(int width, int height, QRgb background = 0xFF00FF00,
                   QImage::Format format = QImage::Format_RGB32)
        : image_(filled(width, height, background, format))
        , painter_(&image_)
    {
    }

    TKitCanvas& canvas() { return canvas_; }

    // The picture, painting finished.
    const QImage& image()
    {
        if (painter_.isActive())
            painter_.end();
        return image_;
    }

    // One text line per row, each pixel as its letter in Legend ('.' for
    // colours not in it).
    std::vector<std::string> map(const std::map<QRgb, char>& legend)
    {
        std::vector<std::string> rows;
        const QImage& done = image();
        for (int y = 0; y < done.height(); ++y) {
            std::string row;
            for (int x = 0; x < done.width(); ++x) {
                const auto it = legend.find(done.pixel(x, y));
                row += it == legend.end() ? '.' : it->second;
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Pixels not in the background colour, and their bounds.
    int inked(QRgb background = 0xFF00FF00, QRect* bounds = nullptr)
    {
        const QImage& done = image();
        int count = 0;
        QRect box;
        for (int y = 0; y < done.height(); ++y)
            for (int x = 0; x < done.width(); ++x)
                if (done.pixel(x, y) != background) {
                    ++count;
                    box |= QRect(x, y, 1, 1);
                }
        if (bounds)
            *bounds = box;
        return count;
    }

private:
    static QImage filled(int width, int height, QRgb background, QImage::Format format)
    {
        QImage image(width, height, format);
        image.fill(background);
        return image;
    }

    QImage image_;
    QPainter painter_;
    TKitCanvas canvas_{painter_};
};

// The legend of the classic edge colours.
inline const std::map<QRgb, char> EdgeLegend = {
    {ClassicColors::Shadow, 'S'},     {ClassicColors::Highlight, 'H'}, {ClassicColors::DarkShadow, 'D'},
    {ClassicColors::Light, 'L'},      {ClassicColors::Face, 'F'},
};
