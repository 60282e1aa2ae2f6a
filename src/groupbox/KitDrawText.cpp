/*
 * Lays out and draws text. layOut splits the text into hard lines, or joins it into one with
 * DT_SINGLELINE. It then expands tabs, turns & prefixes into underline positions and wraps at
 * blanks. MeasureText and DrawTextEx both work from that list of lines. DrawTextEx paints each
 * line with its underlines, or adds the glyph outlines to the canvas's path while one is recorded.
 * ExtTextOut draws one rotated run and TextExtent measures one. Every routine applies the canvas's
 * CharacterExtra through FontWithExtra, so measuring and drawing use the same spacing.
 */
#include "KitDrawText.h"

#include "KitRectSteps.h"
#include "KitSystemColors.h"
#include "TKitCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <optional>

namespace {

// One line as written: its characters and which of them are underlined.
struct Line
{
    QString text;
    // Indexes into Text after the prefixes are removed.
    QList<int> underlined;
};

QString expandTabs(const QString& line)
{
    QString out;
    for (const QChar c : line) {
        // Tab stops fall every 8 columns of the expanded text: in "ab\tc" the tab becomes 6
        // blanks, so c lands in column 8.
        if (c == u'\t')
            out += QString(8 - out.size() % 8, u' ');
        else
            out += c;
    }
    return out;
}

Line readPrefixes(const QString& line, bool prefixes)
{
    if (!prefixes)
        return {line, {}};
    Line out;
    // && gives a literal &, and &x underlines x at its output index. Example: "Save && E&xit"
    // becomes "Save & Exit" with index 8 underlined.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != u'&') {
            out.text += line[i];
            continue;
        }
        // A lone & at the very end is dropped.
        if (++i >= line.size())
            break;
        if (line[i] != u'&')
            out.underlined.append(int(out.text.size()));
        out.text += line[i];
    }
    return out;
}

// Breaks Line at blanks so that each piece fits Width; a word wider than
// Width stands alone.
QList<Line> wrap(const Line& line, const QFontMetrics& metrics, int width)
{
    QList<Line> pieces;
    qsizetype start = 0;
    while (start < line.text.size()) {
        qsizetype end = line.text.size();
        // If the rest fits it is one piece; otherwise the last blank whose prefix still fits ends
        // the piece.
        if (metrics.horizontalAdvance(line.text.mid(start)) > width) {
            qsizetype fit = -1;
            for (qsizetype blank = line.text.indexOf(u' ', start); blank >= 0;
                 blank = line.text.indexOf(u' ', blank + 1)) {
                if (metrics.horizontalAdvance(line.text.mid(start, blank - start)) > width)
                    break;
                fit = blank;
            }
            // If even the first word is too wide, the break falls at the first blank; with no
            // blank at all, the rest stays one piece however wide.
            if (fit < 0)
                fit = line.text.indexOf(u' ', start);
            if (fit >= 0)
                end = fit;
        }
        Line piece{line.text.mid(start, end - start), {}};
        // Underline positions are rebased to the piece; one on a skipped blank is lost.
        for (const int u : line.underlined)
            if (u >= start && u < end)
                piece.underlined.append(int(u - start));
        pieces.append(piece);
        start = end;
        // Blanks at a break are skipped, so the next piece does not start with them.
        while (start < line.text.size() && line.text[start] == u' ')
            ++start;
    }
    // An empty line still gives one empty piece, so it takes up a line's height.
    if (pieces.isEmpty())
        pieces.append(Line{});
    return pieces;
}

QList<Line> layOut(const QFontMetrics& metrics, const QString& text, const TRect& rect, std::uint32_t flags)
{
    QStringList hard;
    if (flags & DT_SINGLELINE) {
        QString one = text;
        one.replace(u'\r', u' ').replace(u'\n', u' ');
        hard.append(one);
    } else {
        QString unified = text;
        // CR LF pairs are turned first, so they do not become two breaks once lone CRs become LF.
        unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        hard = unified.split(u'\n');
    }
    QList<Line> lines;
    for (const QString& h : hard) {
        const Line line = readPrefixes((flags & DT_EXPANDTABS) ? expandTabs(h) : h, !(flags & DT_NOPREFIX));
        // Wrapping uses Rect's width and never applies to a single line.
        if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE))
            lines.append(wrap(line, metrics, rect.Right - rect.Left));
        else
            lines.append(line);
    }
    return lines;
}

int widest(const QFontMetrics& metrics, const QList<Line>& lines)
{
    int width = 0;
    for (const Line& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line.text));
    return width;
}

} // namespace

QFont FontWithExtra(const QFont& font, int characterExtra)
{
    QFont f = font;
    // Zero leaves the font as given, including any letter spacing it already has.
    if (characterExtra != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, characterExtra);
    return f;
}

TRect MeasureText(const QFont& font, int characterExtra, const QString& text, const TRect& rect, std::uint32_t flags)
{
    const QFontMetrics metrics(FontWithExtra(font, characterExtra));
    const QList<Line> lines = layOut(metrics, text, rect, flags);
    // Left and top are kept; the width is the widest line and the height is the line count times
    // the line height.
    return Rect(rect.Left, rect.Top, rect.Left + widest(metrics, lines),
                rect.Top + int(lines.size()) * metrics.height());
}

int DrawTextEx(TKitCanvas& canvas, const QString& text, TRect& rect, std::uint32_t flags)
{
    if (flags & DT_CALCRECT) {
        // With DT_CALCRECT nothing is drawn: Rect becomes the measured rectangle and its height is
        // returned.
        rect = MeasureText(canvas.Font, canvas.CharacterExtra, text, rect, flags);
        return rect.Bottom - rect.Top;
    }
    QPainter& painter = canvas.Painter();
    const QFont font = FontWithExtra(canvas.Font, canvas.CharacterExtra);
    const QFontMetrics metrics(font, painter.device());
    const QList<Line> lines = layOut(metrics, text, rect, flags);
    const int lineHeight = metrics.height();
    const int height = int(lines.size()) * lineHeight;
    int y = rect.Top;
    // Vertical alignment applies only to a single line; several lines always start at Top.
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = rect.Top + (rect.Bottom - rect.Top - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            y = rect.Bottom - lineHeight;
    }
    std::optional<KitClipScope> clip;
    // There is no clip with DT_NOCLIP or while a path is recorded. The scope object lives until
    // the function returns, so it covers the whole drawing loop.
    if (!(flags & DT_NOCLIP) && !canvas.InPath())
        clip.emplace(canvas, QRegion(DeviceRect(rect)));
    const QColor color = ToQColor(canvas.FontColor);
    for (const Line& line : lines) {
        const int width = metrics.horizontalAdvance(line.text);
        int x = rect.Left;
        if (flags & DT_CENTER)
            x = rect.Left + (rect.Right - rect.Left - width) / 2;
        else if (flags & DT_RIGHT)
            x = rect.Right - width;
        const QPointF baseline(x, y + metrics.ascent());
        // In a path only the outlines go in; no colour or underlines are added.
        if (canvas.InPath()) {
            QPainterPath path;
            path.addText(baseline, font, line.text);
            canvas.AddToPath(path);
        } else {
            painter.setFont(font);
            painter.setPen(color);
            painter.drawText(baseline, line.text);
            for (const int u : line.underlined) {
                // Each underline spans one character, from the advance before it to the advance
                // after it. It sits underlinePos below the baseline and is at least one pixel
                // thick.
                const int from = x + metrics.horizontalAdvance(line.text.left(u));
                const int to = x + metrics.horizontalAdvance(line.text.left(u + 1));
                painter.fillRect(QRect(from, int(baseline.y()) + metrics.underlinePos(), to - from,
                                       std::max(metrics.lineWidth(), 1)),
                                 color);
            }
        }
        y += lineHeight;
    }
    // The height of all lines, counting those clipped off.
    return height;
}

void ExtTextOut(TKitCanvas& canvas, std::int32_t x, std::int32_t y, const QString& text)
{
    QPainter& painter = canvas.Painter();
    const QFont font = FontWithExtra(canvas.Font, canvas.CharacterExtra);
    const QFontMetrics metrics(font, painter.device());
    // (x, y) is the top-left of the text cell, because the text is drawn one ascent below the
    // origin.
    const QPoint origin = DevicePoint(x, y);
    QTransform turn;
    turn.translate(origin.x(), origin.y());
    // Divided by ten and negated: an escapement of 900 rotates by -90 degrees, so the text runs
    // upward on the y-down device.
    turn.rotate(-canvas.FontEscapement / 10.0);
    if (canvas.InPath()) {
        QPainterPath path;
        path.addText(QPointF(0, metrics.ascent()), font, text);
        canvas.AddToPath(turn.map(path));
        return;
    }
    painter.save();
    // Combined with the painter's current transform rather than replacing it; the save and restore
    // keep the change local.
    painter.setTransform(turn, true);
    painter.setFont(font);
    painter.setPen(ToQColor(canvas.FontColor));
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.restore();
}

QSize TextExtent(const QFont& font, int characterExtra, const QString& text)
{
    const QFontMetrics metrics(FontWithExtra(font, characterExtra));
    // Measures one line only: tabs, prefixes and line breaks get no special handling.
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}
