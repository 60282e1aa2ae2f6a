/*
 * Overloads gtest's PrintTo so that failing expectations show Qt values readably: text quoted,
 * bytes as a count and hex, sizes as WxH and rectangles as x,y WxH.
 */
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

// Readable Qt values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Bytes 0x41 0x0d, for example, print as "bytes[2] 41 0d".
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << "bytes[" << bytes.size() << "] " << bytes.toHex(' ').toStdString();
}

inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << 'x' << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
