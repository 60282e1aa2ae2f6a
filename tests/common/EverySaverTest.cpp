#include "common/ConfigIni.h"
#include "common/LogoPicture.h"
#include "doorphone/DoorPhoneSettingsFile.h"
#include "groupbox/TKitStringList.h"
#include "groupbox/TKitWave.h"
#include "keypad/FakeKeypadFields.h"
#include "keypad/KeypadSettingsFile.h"
#include "namecards/NameCardFile.h"
#include "platform/ErrorEdge.h"
#include "platform/PrintJob.h"
#include "support/ErrorText.h"
#include "support/FakeSettingFields.h"
#include "support/FileAccess.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QImage>
#include <QPrinter>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// No saver below writes as few bytes: each stops part-way.
constexpr rlim_t Limit = 16;

// What a save showed: its error's text, "(silent)" for a save that failed
// without a word as it should, or "saved".
using Saver = std::function<QString(const TempFolder& dir, const QString& path)>;

// The save's error, or "saved".
QString shown(const std::function<void()>& save)
{
    return errorOf(save, QStringLiteral("saved"));
}

struct SaverCase
{
    const char* what;
    QString fileName;
    QByteArray oldBytes;
    Saver save;
    // The message for the file at `path` failing for `reason`.
    std::function<QString(const QString& path, const QString& reason)> message;
};

QString unableToWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Unable to write to %1. %2").arg(path, reason);
}

QString cannotCreate(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

QList<SaverCase> everySaver()
{
    const QByteArray oldIni = "; kept\r\n[Setup]\r\nLang=Cesky.lng\r\nK-Color=3\r\n";
    return {
        {"Config.ini at the close", "Config.ini", oldIni,
         [](const TempFolder& dir, const QString&) {
             // The close writes it without a word, as the program always did.
             return configini::write(dir.path(), "English.lng", "Color", 5) ? QStringLiteral("saved")
                                                                             : QStringLiteral("(silent)");
         },
         [](const QString&, const QString&) { return QStringLiteral("(silent)"); }},
        {"the language file's logo", "English.lng", "[Name]\r\n8=Quorinda.BMP\r\n9=Quorinda.BMP\r\n",
         [](const TempFolder& dir, const QString& path) {
             ScriptedDialogs dialogs;
             dialogs.answerFile(dir.file("logo.bmp"));
             return shown([&] {
                 ChooseLogo({dir.path(), path, "9", QSize(400, 90), "too large"});
             });
         },
         unableToWrite},
        {"a name-card file", "karty.XDL", "[N]\r\n1=old line\r\n[R]\r\n1=2\r\n",
         [](const TempFolder&, const QString& path) {
             namecards::NameCards cards;
             cards.lines[0] = QStringLiteral("Novák");
             return shown([&] { namecards::writeNameCardFile(path, cards); });
         },
         unableToWrite},
        {"a door-unit settings file", "nastaveni.XDI", QByteArray(2050, 'o'),
         [](const TempFolder&, const QString& path) {
             const FakeSettingFields fields;
             return shown([&] { doorphone::SaveToSettingsFile(path, fields); });
         },
         unableToWrite},
        {"a keypad settings file", "klavesnice.XVP", QByteArray(1650, 'o'),
         [](const TempFolder&, const QString& path) {
             const FakeKeypadFields fields;
             return shown([&] { keypad::SaveXvpFile(path, fields); });
         },
         unableToWrite},
        {"the kit's wave file", "zvuk.wav", QByteArray(30, 'o'),
         [](const TempFolder&, const QString& path) {
             QByteArray image = QByteArray::fromHex("52494646 28000000 57415645 666d7420 10000000 0100 0200"
                                                    "44ac0000 10b10200 0400 1000 64617461 04000000")
                                + QByteArray(4, '\x42');
             QBuffer stream(&image);
             stream.open(QIODevice::ReadOnly);
             TKitWave wave;
             wave.LoadWaveStream(stream);
             return shown([&] { wave.SaveWaveFile(path); });
         },
         cannotCreate},
        {"the kit's container file", "texty.txt", QByteArray(30, 'o'),
         [](const TempFolder&, const QString& path) {
             TKitStringList list;
             list.StringItem(list.AddItem())->SetItems({"first line", "second line"});
             return shown([&] { list.SaveToContainerFile(path); });
         },
         cannotCreate},
        {"a print to a PDF file", "tisk.pdf", "%PDF-1.4\n" + QByteArray(30, 'o'),
         [](const TempFolder&, const QString& path) {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(path);
             return shown([&] {
                 PrintJob job(printer, QStringLiteral("Tisk nastaven\u00ed VelaDoorPhone"));
                 job.painter().drawText(QPointF(100, 100), QStringLiteral("Vestibo"));
                 job.finish();
             });
         },
         unableToWrite},
    };
}

enum class Route { NewFile, InPlace };

// Runs the saver with the file-size limit; in place: in a folder that takes
// no new file, so the old file is rewritten where it is.
QString saveStoppedPartWay(const SaverCase& saver, const TempFolder& dir, Route route)
{
    std::optional<ReadOnlyFolder> readOnly;
    if (route == Route::InPlace)
        readOnly.emplace(dir.path());
    const FileSizeLimit stop(Limit);
    return saver.save(dir, dir.file(saver.fileName));
}

// A logo the language file's row can choose.
void writeLogo(const TempFolder& dir)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    EXPECT_TRUE(logo.save(dir.file("logo.bmp"), "BMP"));
}

// The saver's old file, and the logo.
void fill(const TempFolder& dir, const SaverCase& saver)
{
    dir.write(saver.fileName, saver.oldBytes);
    writeLogo(dir);
}

// What fill() put in the folder, in the order the folder lists it.
QStringList filled(const SaverCase& saver)
{
    QStringList names{saver.fileName, "logo.bmp"};
    names.sort();
    return names;
}

} // namespace

// A save that stops part-way, as on a full disk, whatever writes the file:
// the old file stays byte for byte, nothing is left beside it, and the user
// is told which file and why (the close's Config.ini stays silent).
TEST(EverySaver, AWriteThatStopsPartWayKeepsTheOldFileAndSaysSo)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    for (const SaverCase& saver : everySaver()) {
        for (const Route route : {Route::NewFile, Route::InPlace}) {
            SCOPED_TRACE(testing::Message() << saver.what << (route == Route::InPlace ? ", in place" : ""));
            const TempFolder dir(TempFolder::Use::OrdinaryUser);
            fill(dir, saver);
            const QString path = dir.file(saver.fileName);
            EXPECT_EQ(saveStoppedPartWay(saver, dir, route), saver.message(path, "Disk full"));
            EXPECT_EQ(dir.read(saver.fileName), saver.oldBytes);
            EXPECT_EQ(dir.entries(), filled(saver));

            // Without the limit the same save goes through.
            EXPECT_EQ(saver.save(dir, path), "saved");
            EXPECT_NE(dir.read(saver.fileName), saver.oldBytes);
        }
    }
}

// A new file that can't be written whole is not left behind cut short.
TEST(EverySaver, ANewFileThatStopsPartWayIsNotLeft)
{
    for (const SaverCase& saver : everySaver()) {
        if (saver.fileName == "English.lng")
            continue; // a logo is recorded only in a language file that is there
        SCOPED_TRACE(saver.what);
        const TempFolder dir;
        EXPECT_EQ(saveStoppedPartWay(saver, dir, Route::NewFile), saver.message(dir.file(saver.fileName), "Disk full"));
        EXPECT_EQ(dir.entries(), QStringList());
    }
}

// A file the user may not write, in a folder the user may write: whatever
// writes it, the save is refused in the same words as any other failure and
// the file stays byte for byte (the close's Config.ini stays silent). Only
// the new file could take its name there; the save must not let it.
TEST(EverySaver, AFileTheUserMayNotWriteIsRefusedAndKept)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    for (const SaverCase& saver : everySaver()) {
        SCOPED_TRACE(saver.what);
        const TempFolder dir(TempFolder::Use::OrdinaryUser);
        fill(dir, saver);
        const QString path = dir.file(saver.fileName);
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QString message;
        {
            const OrdinaryUser user(OrdinaryUser::folderAndEntries(dir.path()));
            message = saver.save(dir, path);
        }
        EXPECT_EQ(message, saver.message(path, "File access denied"));
        EXPECT_EQ(dir.read(saver.fileName), saver.oldBytes);
        EXPECT_EQ(dir.entries(), filled(saver));
    }
}

// A file of the user's that a team shares through its group, with a second
// name (a hard link): whatever writes it, the save is seen under both names
// and the file stays the team's, with its mode.
TEST(EverySaver, AFileWithATeamsGroupAndASecondNameStaysSo)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    const std::optional<gid_t> team = OrdinaryUser::teamGroup();
    for (const SaverCase& saver : everySaver()) {
        SCOPED_TRACE(saver.what);
        const TempFolder dir(TempFolder::Use::OrdinaryUser);
        fill(dir, saver);
        const QString path = dir.file(saver.fileName);
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.file("second")).constData()), 0);
        OrdinaryUser::handOver(OrdinaryUser::folderAndEntries(dir.path()));
        if (team) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid_t(-1), *team), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
        QString message;
        {
            const OrdinaryUser user;
            message = saver.save(dir, path);
        }
        EXPECT_EQ(message, "saved");
        EXPECT_NE(dir.read(saver.fileName), saver.oldBytes);
        EXPECT_EQ(dir.read("second"), dir.read(saver.fileName));
        struct stat saved = {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
        if (team) {
            EXPECT_EQ(saved.st_gid, *team);
        }
        EXPECT_EQ(saved.st_mode & 07777, mode_t(0664));
    }
}

// A file of the user's shared with a colleague through an access list, not
// with the rest of its group, and carrying an attribute of the user's:
// whatever writes it, the new file keeps the list, the attribute and the
// mode, so the colleague may still write it and the group may not.
TEST(EverySaver, AFileSharedThroughAnAccessListStaysShared)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    for (const SaverCase& saver : everySaver()) {
        SCOPED_TRACE(saver.what);
        const TempFolder dir(TempFolder::Use::OrdinaryUser);
        fill(dir, saver);
        const QString path = dir.file(saver.fileName);
        if (!FileAccess::setAccessList(path, FileAccess::SharedWithAColleague)
            || !FileAccess::setUserAttribute(path, "origin", "door 2"))
            GTEST_SKIP() << "the temporary folder's file system keeps no access lists or user attributes";
        QString message;
        {
            const OrdinaryUser user(OrdinaryUser::folderAndEntries(dir.path()));
            message = saver.save(dir, path);
        }
        EXPECT_EQ(message, "saved");
        EXPECT_NE(dir.read(saver.fileName), saver.oldBytes);
        EXPECT_EQ(FileAccess::accessListOf(path), FileAccess::SharedWithAColleague);
        EXPECT_EQ(FileAccess::userAttribute(path, "origin"), QByteArray("door 2"));
        struct stat saved = {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, mode_t(0660));
        EXPECT_EQ(dir.entries(), filled(saver));
    }
}

// A link another user planted in a shared folder (everyone may write it, and
// it has the sticky bit), pointing at the user's file: whatever writes
// through it, the save is refused in the same words as any other failure
// and the user's file stays byte for byte.
TEST(EverySaver, ALinkAnotherUserPlantedInASharedFolderIsRefused)
{
    SKIP_WITHOUT_TEMP_FOLDER_FOR(TempFolder::Use::OrdinaryUser);
    if (!OrdinaryUser::canMakeAnotherUsersFiles())
        GTEST_SKIP() << "only root can make another user's links";
    for (const SaverCase& saver : everySaver()) {
        SCOPED_TRACE(saver.what);
        const TempFolder home(TempFolder::Use::OrdinaryUser);
        home.write(saver.fileName, saver.oldBytes);
        OrdinaryUser::handOver(OrdinaryUser::folderAndEntries(home.path()));
        const TempFolder shared(TempFolder::Use::OrdinaryUser);
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        writeLogo(shared);
        const QString planted = shared.file(saver.fileName);
        ASSERT_TRUE(QFile::link(home.file(saver.fileName), planted));
        OrdinaryUser::handToAnotherUser(planted);
        QString message;
        {
            const OrdinaryUser user;
            message = saver.save(shared, planted);
        }
        EXPECT_EQ(message, saver.message(planted, "File access denied"));
        EXPECT_EQ(home.read(saver.fileName), saver.oldBytes);
        EXPECT_EQ(home.entries(), QStringList{saver.fileName});
    }
}
