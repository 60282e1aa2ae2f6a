#pragma once

#include "groupbox/KitRuntime.h"
#include "groupbox/TKitApplication.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QStyle>
#include <QUuid>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The kit running under a style ("fusion" draws through the style, "windows"
// is the kit's own drawing), with the application's style put back after.
class KitStyle
{
public:
    explicit KitStyle(const QString& style)
        : previous_(QApplication::style()->name())
    {
        QApplication::setStyle(style);
        runtime_ = std::make_unique<KitRuntime>(QStringLiteral("KITTEST-") + QUuid::createUuid().toString());
    }
    ~KitStyle()
    {
        runtime_.reset();
        QApplication::setStyle(previous_);
    }
    KitStyle(const KitStyle&) = delete;
    KitStyle& operator=(const KitStyle&) = delete;

    TKitApplication& app() const { return runtime_->Application(); }
    const KitRuntime& runtime() const { return *runtime_; }

private:
    QString previous_;
    std::unique_ptr<KitRuntime> runtime_;
};

// A font whose letters come out in whole pixels of one colour.
inline QFont pixelFont(int pixels = 11)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// What the widget shows, painted alone.
inline QImage grabbed(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of Colour in Area (the whole picture for an empty one), and their
// bounds.
inline int countOf(const QImage& image, QRgb colour, QRect area = {}, QRect* bounds = nullptr)
{
    if (area.isEmpty())
        area = image.rect();
    area &= image.rect();
    int count = 0;
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) == colour) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (bounds)
        *bounds = box;
    return count;
}

// One text line per row, each pixel as its letter in Legend ('.' for colours
// not in it).
inline std::vector<std::string> pixelMap(const QImage& image, const std::map<QRgb, char>& legend)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const auto it = legend.find(image.pixel(x, y));
            row += it == legend.end() ? '.' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}
