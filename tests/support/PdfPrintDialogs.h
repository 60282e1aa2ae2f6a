/*
 * Stands in as the dialog provider while it lives. Messages, questions and file choices go
 * straight to the scripted answers. Each print dialog is counted and shown to `whenShown`, then
 * answered by the script. An accepted one is sent to the PDF file `pdf` at `pageSize` with zero
 * margins.
 */
#pragma once

#include "support/ScriptedDialogs.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <functional>

// Passes every dialog to the scripted answers; an accepted print dialog
// prints to a PDF file on A4 without margins.
class PdfPrintDialogs final : public dialogs::Provider
{
public:
    PdfPrintDialogs(ScriptedDialogs& scripted, QString pdf)
        : pdf(std::move(pdf))
        , scripted_(scripted)
    {
        dialogs::setProvider(this);
    }
    // Hands the provider back to the scripted answers, not to any provider that was in force
    // before.
    ~PdfPrintDialogs() override { dialogs::setProvider(&scripted_); }

    void message(const QString& text) override { scripted_.message(text); }
    bool question(const QString& text, const QString& title, bool defaultYes) override
    {
        return scripted_.question(text, title, defaultYes);
    }
    std::optional<QString> file(const dialogs::FileDialogRequest& request) override
    {
        return scripted_.file(request);
    }
    bool print(QPrinter& printer) override
    {
        // `whenShown` sees the printer as the program set it up, before the script answers. A
        // refusal returns false and leaves the printer untouched.
        ++shown;
        if (whenShown)
            whenShown(printer);
        if (!scripted_.print(printer))
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(pageSize));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        return true;
    }

    QString pdf;
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    std::function<void(QPrinter&)> whenShown;
    int shown = 0;

private:
    ScriptedDialogs& scripted_;
};
