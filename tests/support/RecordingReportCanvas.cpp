/*
 * Records what a report draws instead of painting it. Each text and frame is kept with the page
 * counter, font and brush current at the time. Tests can then find a text or read the pages back
 * as lines of words.
 */
#include "RecordingReportCanvas.h"

#include <algorithm>

RecordingReportCanvas::RecordingReportCanvas(int pageWidth, int pageHeight, int dotsPerInch)
    : width_(pageWidth)
    , height_(pageHeight)
    , dpi_(dotsPerInch)
{
}

const RecordingReportCanvas::Text* RecordingReportCanvas::find(const QString& text) const
{
    // The first recorded text that matches wins, and null means it was never drawn.
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const Text& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

QList<QStringList> RecordingReportCanvas::lines() const
{
    // Texts with the same page and y form one line, and lines keep the order of their first text.
    QList<QList<Text>> grouped;
    for (const Text& t : texts) {
        auto line = std::find_if(grouped.begin(), grouped.end(), [&](const QList<Text>& l) {
            return l.first().page == t.page && l.first().y == t.y;
        });
        if (line == grouped.end())
            grouped.append({t});
        else
            line->append(t);
    }
    QList<QStringList> result;
    for (QList<Text>& line : grouped) {
        // The sort is stable, so words at equal x keep drawing order. "b" at x 50, then "a" at x
        // 10, give {"a", "b"}.
        std::stable_sort(line.begin(), line.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
        QStringList words;
        for (const Text& t : line)
            words.append(t.text);
        result.append(words);
    }
    return result;
}

void RecordingReportCanvas::textOut(int x, int y, const QString& text)
{
    texts.append({pages, x, y, text, fontSize, fontStyle, brush_});
}

int RecordingReportCanvas::textWidth(const QString& text) const
{
    // Every character counts as fontSize × Width, so three characters at size 10 measure 30 ×
    // Width.
    return int(text.size()) * fontSize * Width;
}

void RecordingReportCanvas::frameRect(int left, int top, int right, int bottom)
{
    frames.append({pages, left, top, right, bottom, brush_});
}
