#pragma once

#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

// Prints to the PDF file at the path it is given, as the print dialog's
// "Print to File (PDF)" does, and returns the messages the print showed.
using PrintToPdf = std::function<QStringList(const QString& pdf)>;

// A print to a PDF file that a full disk stops part-way, whichever print
// it is: over a PDF that is there, as a new one, and over one in a folder
// that takes no new file (where it is rewritten in place); and one over a
// PDF the user protected against writing. Each is told with the file and
// the reason, leaves the old PDF byte for byte and nothing beside it;
// without the limit the same print goes through.
// Call it last in a test: where the ordinary user can reach no temporary
// folder, it skips the test.
inline void expectStoppedPrintsToldAndOldPdfKept(const PrintToPdf& print)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    // Below every print's size; the old file fits under it, as a 4029-byte
    // report that a cut 4096-byte one once replaced.
    constexpr rlim_t Limit = 4096;
    const QByteArray oldPdf = "%PDF-1.4\n" + QByteArray(4020, 'o');
    const struct
    {
        const char* what;
        bool oldFile;
        bool readOnlyFolder;
        bool protectedFile = false;
    } cases[] = {
        {"over an existing PDF", true, false},
        {"a new PDF", false, false},
        {"over an existing PDF in a folder that takes no new file", true, true},
        {"over a PDF the user may not write", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder dir(TempFolder::Use::OrdinaryUser);
        const QString pdf = dir.file("print.pdf");
        if (c.oldFile)
            dir.write("print.pdf", oldPdf);
        QStringList shown;
        if (c.protectedFile) {
            ASSERT_EQ(::chmod(QFile::encodeName(pdf).constData(), 0444), 0);
            const OrdinaryUser user(OrdinaryUser::folderAndEntries(dir.path()));
            shown = print(pdf);
        } else {
            std::optional<ReadOnlyFolder> readOnly;
            if (c.readOnlyFolder)
                readOnly.emplace(dir.path());
            const FileSizeLimit stop(Limit);
            shown = print(pdf);
        }
        const char* reason = c.protectedFile ? "File access denied" : "Disk full";
        EXPECT_EQ(shown, QStringList{QStringLiteral("Unable to write to %1. %2").arg(pdf, reason)});
        const QStringList left = dir.entries();
        if (c.oldFile) {
            const QByteArray kept = dir.read("print.pdf");
            EXPECT_TRUE(kept == oldPdf) << "the old PDF is now " << kept.size() << " bytes: " << kept.left(9).data();
            EXPECT_EQ(left, QStringList{"print.pdf"});
        } else {
            EXPECT_EQ(left, QStringList());
        }

        if (c.protectedFile)
            continue;
        EXPECT_EQ(print(pdf), QStringList());
        const QByteArray printed = dir.read("print.pdf");
        EXPECT_TRUE(printed.startsWith("%PDF") && printed.size() > qsizetype(Limit)) << printed.size();
    }
}
