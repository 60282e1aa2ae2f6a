/*
 * Checks regularfile::readWhole and readStart against a regular file, a link to it, a folder, a
 * named pipe and a link to /dev/zero, all made fresh for each test in a temporary folder. Both
 * functions return a Contents whose refusal, reason(), bytes, missing() and ok() are compared.
 * Only regular files, reached directly or through a link, are read, and in every case shown a
 * refusal comes with empty bytes.
 */
#include "platform/RegularFile.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

using regularfile::Refusal;

namespace {

class RegularFile : public ::testing::Test
{
protected:
    RegularFile()
    {
        dir.write("file.bin", "0123456789");
        QDir(dir.path()).mkdir("folder");
        // A FIFO with mode 0600 and no process writing to it.
        EXPECT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe")).constData(), 0600), 0);
        EXPECT_TRUE(QFile::link("/dev/zero", dir.file("zero")));
        EXPECT_TRUE(QFile::link(dir.file("file.bin"), dir.file("link.bin")));
    }

    // The constructor fills the folder with the five entries the cases name.
    TempFolder dir;
};

} // namespace

TEST_F(RegularFile, ReadsOnlyRegularFilesAndNeverWaits)
{
    const struct
    {
        const char* name;
        Refusal refusal;
        const char* reason;
        bool missing; // nothing is there
    } cases[] = {
        {"file.bin", Refusal::None, "", false},
        {"link.bin", Refusal::None, "", false}, // a link to a file is that file
        {"missing", Refusal::CantOpen, "File not found", true},
        {"file.bin/inside", Refusal::CantOpen, "I/O error 3", true},
        {"folder", Refusal::NotRegular, "Not a regular file", false},
        {"pipe", Refusal::NotRegular, "Not a regular file", false}, // no writer: opening it must not wait
        {"zero", Refusal::NotRegular, "Not a regular file", false}, // it would never end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 100 is above the 10-byte file, so only the kind of entry decides the
        // outcome here.
        const regularfile::Contents contents = regularfile::readWhole(dir.file(c.name), 100);
        EXPECT_EQ(contents.refusal, c.refusal);
        EXPECT_EQ(contents.reason(), QString::fromLatin1(c.reason));
        EXPECT_EQ(contents.bytes, c.refusal == Refusal::None ? QByteArray("0123456789") : QByteArray());
        // missing() is true only where nothing exists at the path, including a path that runs
        // through a regular file; a folder or pipe is present but refused.
        EXPECT_EQ(contents.missing(), c.missing);
    }
}

TEST_F(RegularFile, TheLimitRefusesALargerFileOrTakesItsStart)
{
    // A limit equal to the size (10) is accepted; a limit of 9 refuses the whole file instead of
    // cutting it short.
    EXPECT_TRUE(regularfile::readWhole(dir.file("file.bin"), 10).ok());
    const regularfile::Contents larger = regularfile::readWhole(dir.file("file.bin"), 9);
    EXPECT_EQ(larger.refusal, Refusal::TooLarge);
    EXPECT_EQ(larger.reason(), "File too large");
    EXPECT_TRUE(larger.bytes.isEmpty());

    // readStart takes at most the limit instead: 4 gives the first four bytes, while 40 gives all
    // ten.
    EXPECT_EQ(regularfile::readStart(dir.file("file.bin"), 4).bytes, "0123");
    EXPECT_EQ(regularfile::readStart(dir.file("file.bin"), 40).bytes, "0123456789");
    // readStart refuses a pipe just as readWhole does, however small the limit.
    EXPECT_EQ(regularfile::readStart(dir.file("pipe"), 4).refusal, Refusal::NotRegular);

    dir.write("empty", {});
    const regularfile::Contents empty = regularfile::readWhole(dir.file("empty"), 10);
    // An empty file is read as ok, with no refusal and nothing missing.
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.bytes.isEmpty());
}
