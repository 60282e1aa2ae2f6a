/*
 * Checks the file limits shared by the kit's loaders. Each loader in a table is handed the files
 * that makeRefusedFiles prepares for its size limit, and it must throw KitError naming the path
 * and the reason. A wave file of exactly MaxWaveBytes must load, both through TKitWave and through
 * ReadKitFile.
 */
#include "groupbox/KitBmpImage.h"
#include "groupbox/KitContainerFile.h"
#include "groupbox/KitError.h"
#include "groupbox/KitFileRead.h"
#include "groupbox/TKitStringList.h"
#include "groupbox/TKitWave.h"
#include "support/RefusedFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class KitFileRead : public ::testing::Test
{
protected:
    TempFolder dir;
};

// Builds a file image of exactly size bytes: a fixed 44-byte prefix given in hex, padded with
// bytes of 0x80.
QByteArray waveImage(qint64 size)
{
    return QByteArray::fromHex("52494646 28000000 57415645 666d7420 10000000 0100 0100"
                               "401f0000 401f0000 0100 0800 64617461 04000000")
        + QByteArray(size - 44, '\x80');
}

} // namespace

// Each of the kit's file loaders reads only a regular file of its size: a
// pipe without a writer and /dev/zero end at once, as do a folder and a file
// one byte too large, each with the file's name and the reason.
TEST_F(KitFileRead, LoadersReadOnlyRegularFilesOfTheirSize)
{
    // Each loader is wrapped in a lambda so the table can call them all alike. Their results are
    // discarded, because only the thrown error is checked.
    const struct
    {
        const char* name;
        qint64 maxBytes;
        std::function<void(const QString&)> load;
    } loaders[] = {
        {"wave", MaxWaveBytes, [](const QString& name) { TKitWave().LoadWaveFile(name); }},
        {"bitmap", MaxBmpFileBytes, [](const QString& name) { LoadBmpFile(name); }},
        {"container", MaxContainerFileBytes,
         [](const QString& name) { TKitStringList().LoadFromContainerFile(name); }},
        {"container entry", MaxContainerFileBytes,
         [](const QString& name) {
             TKitStringListItem item;
             LoadItemFromFile(name, 3, nullptr, item, 0);
         }},
        {"container header", MaxContainerFileBytes,
         [](const QString& name) {
             std::int32_t count = 0;
             ReadContainerHeader(name, count, nullptr);
         }},
    };
    for (const auto& loader : loaders) {
        SCOPED_TRACE(loader.name);
        // A fresh folder for each loader keeps one loader's refused files apart from the next
        // one's.
        const TempFolder files;
        for (const RefusedFile& refusal : makeRefusedFiles(files, QString(), loader.maxBytes, true)) {
            SCOPED_TRACE(refusal.path.toStdString());
            try {
                loader.load(refusal.path);
                ADD_FAILURE() << "loaded";
            } catch (const KitError& e) {
                EXPECT_EQ(e.text(), QStringLiteral("Cannot open file \"%1\". %2").arg(refusal.path, refusal.reason));
            }
        }
    }
}

TEST_F(KitFileRead, TheLargestWaveFileLoads)
{
    // The size limit is inclusive: a file of exactly MaxWaveBytes must load, while the refused set
    // above holds one that is a byte larger.
    dir.write("largest.wav", waveImage(MaxWaveBytes));
    TKitWave wave(dir.file("largest.wav"));
    EXPECT_EQ(wave.Size(), MaxWaveBytes);
    EXPECT_EQ(ReadKitFile(dir.file("largest.wav"), MaxWaveBytes).size(), MaxWaveBytes);
}
