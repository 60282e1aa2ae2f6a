#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// The number of pages of a PDF file as Qt writes them (one page object each).
inline int pdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(page));
}
