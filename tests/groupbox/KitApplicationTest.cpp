/*
 * Tests TKitApplication's starting values, its log file name, how it follows the widget style, and
 * the running-copy mark reported by PreviousInstance, then KitRuntime, which sets up the
 * application and visual styles together. Each test names its application with uniqueName, so
 * marks left by other tests or processes do not show up. The KitRuntime tests check that only one
 * runtime exists at a time, that its visual styles end before its application, and that it leaves
 * no file named after it in the runtime, temp or program folders.
 */
#include "KitWidgets.h"

#include "groupbox/KitPaths.h"
#include "groupbox/KitRuntime.h"
#include "groupbox/KitXPStyles.h"
#include "groupbox/TKitXPThemeManager.h"
#include "groupbox/TKitApplication.h"
#include "groupbox/TKitIniCtrl.h"
#include "groupbox/TKitTimerPool.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// A running-copy name no other test process uses.
QString uniqueName()
{
    // A fresh UUID per call keeps names apart between tests and between processes.
    return QStringLiteral("KITTEST-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QStringList entriesOf(const QString& folder)
{
    // Hidden entries are included and "." and ".." skipped, so a listing compares cleanly before
    // and after.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(KitApplication, StartValues)
{
    TKitApplication app(uniqueName());
    EXPECT_TRUE(app.UseVisualStyles());
    EXPECT_FALSE(app.KitControlsOnly());
    EXPECT_EQ(app.AppOptions(), 0x36);
    EXPECT_FALSE(app.PreviousInstance());
    EXPECT_EQ(app.TimerPool().MinInterval(), 50);
    EXPECT_EQ(app.TimerPool().ActiveTimerCount(), 0);
    EXPECT_FALSE(app.TimerPool().Active());
    EXPECT_EQ(app.IniControl().EncKey(), 40917);
    EXPECT_EQ(app.LogPathPrefix(), TKitPathPrefix::ppProgram);
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // By default the log sits beside the executable, named after it with ".LOG" added.
    EXPECT_EQ(app.LogFileName(), exe.absolutePath() + u'/' + exe.fileName() + QStringLiteral(".LOG"));
}

TEST(KitApplication, CheckBoxSizeAndCounterRate)
{
    TKitApplication app(uniqueName());
    EXPECT_EQ(app.CheckBoxWidth(), QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth));
    EXPECT_EQ(app.CheckBoxHeight(), QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight));
    EXPECT_GT(app.CheckBoxWidth(), 0);
    // The counter's rate is a billion ticks per second.
    EXPECT_EQ(TKitApplication::PerformanceFrequency(), 1'000'000'000);
}

TEST(KitApplication, RefreshVisualStylesFollowsTheStyleQuietly)
{
    // Under the "windows" style no button style name applies and visual styles are off; after
    // switching to "fusion" they are on, and each RefreshVisualStyles result matches
    // UseVisualStyles afterwards.
    const KitStyle style(QStringLiteral("windows"));
    TKitApplication& app = style.app();
    EXPECT_EQ(ButtonStyleNames.at(std::size_t(style.runtime().ButtonStyle())), "");
    EXPECT_FALSE(app.RefreshVisualStyles());
    EXPECT_FALSE(app.UseVisualStyles());
    QApplication::setStyle(QStringLiteral("fusion"));
    EXPECT_TRUE(app.RefreshVisualStyles());
    EXPECT_TRUE(app.UseVisualStyles());
    EXPECT_TRUE(app.VisualStylesInUse());
}

TEST(KitApplication, SecondCopyFindsTheMarkTaken)
{
    const QString name = uniqueName();
    auto first = std::make_unique<TKitApplication>(name);
    EXPECT_FALSE(first->PreviousInstance());
    // A second application with the same name, made while the first lives, finds the mark taken;
    // once the first is freed the name is free again.
    EXPECT_TRUE(TKitApplication(name).PreviousInstance());
    first.reset();
    EXPECT_FALSE(TKitApplication(name).PreviousInstance());
}

TEST(KitApplication, MarkLeavesTheProgramsLockAlone)
{
    const QString name = uniqueName();
    // A SingleInstance lock under the same name neither counts as a previous copy nor gets
    // released by the application: another acquire still fails.
    SingleInstance program(name);
    ASSERT_TRUE(program.acquire());
    TKitApplication app(name);
    EXPECT_FALSE(app.PreviousInstance());
    EXPECT_FALSE(SingleInstance(name).acquire());
}

TEST(KitApplication, LogFileName)
{
    TKitApplication app(uniqueName());
    const QString program = ProgramDirectory();
    const struct {
        TKitPathPrefix prefix;
        const char* name;
        QString file;
    } cases[] = {
        {TKitPathPrefix::ppProgram, "kit", program + QStringLiteral("kit.LOG")},
        {TKitPathPrefix::ppProgram, "/var/x/kit.txt", program + QStringLiteral("kit.txt")},
        {TKitPathPrefix::ppWindows, "kit", WindowsDirectory() + QStringLiteral("/kit.LOG")},
        {TKitPathPrefix::ppFixed, "/var/x/kit", QStringLiteral("/var/x/kit.LOG")},
        {TKitPathPrefix::ppFixed, "  ", QCoreApplication::applicationFilePath() + QStringLiteral(".LOG")},
    };
    for (const auto& c : cases) {
        app.SetLogPathPrefix(c.prefix);
        app.SetLogFileName(QString::fromLatin1(c.name));
        EXPECT_EQ(app.LogFileName(), c.file) << c.name;
    }
}

TEST(KitRuntime, StartsAndEndsInOrder)
{
    // No application object may be left over from earlier tests, or the order checks below would
    // mean nothing.
    ASSERT_EQ(KitApplicationObject(), nullptr);
    auto runtime = std::make_unique<KitRuntime>(uniqueName());
    EXPECT_EQ(KitApplicationObject(), &runtime->Application());
    EXPECT_TRUE(KitXPStyles::Loaded());
    EXPECT_TRUE(runtime->VisualStyles().ThemeManager().Hooked());
    EXPECT_EQ(runtime->VisualStyles().ThemeManager().TargetWindow(), QCoreApplication::instance());
    // A second runtime cannot be built while one exists.
    EXPECT_THROW({ KitRuntime second(uniqueName()); }, std::logic_error);

    std::vector<std::string> ended;
    QObject::connect(&runtime->VisualStyles().ThemeManager(), &QObject::destroyed,
                     [&ended] { ended.push_back("visual styles"); });
    QObject::connect(&runtime->Application(), &QObject::destroyed, [&ended] {
        ended.push_back("application");
        // By the time the application goes, the visual styles are already unloaded.
        EXPECT_FALSE(KitXPStyles::Loaded());
    });
    runtime.reset();
    EXPECT_EQ(ended, (std::vector<std::string>{"visual styles", "application"}));
    EXPECT_EQ(KitApplicationObject(), nullptr);
    EXPECT_FALSE(KitXPStyles::Loaded());
}

TEST(KitRuntime, WritesNoFile)
{
    const QString name = uniqueName();
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList programBefore = entriesOf(program);
    {
        KitRuntime runtime(name);
        for (const QString& folder :
             {QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QDir::tempPath(), program}) {
            for (const QString& entry : entriesOf(folder))
                EXPECT_FALSE(entry.contains(name, Qt::CaseInsensitive)) << entry.toStdString();
        }
    }
    // Once the runtime has ended, the program folder lists the same entries as before.
    EXPECT_EQ(entriesOf(program), programBefore);
}
