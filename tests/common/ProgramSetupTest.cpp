#include "common/ProgramSetup.h"

#include "platform/SaveFile.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <sys/resource.h>

TEST(ProgramSetup, NamesTheProgramAndLeavesTheWindowTitlesAlone)
{
    const QString before = QCoreApplication::applicationName();
    for (const char* title : {"VelaDoorPhone", "Vela Keyboard"}) {
        SCOPED_TRACE(title);
        setUpProgram(QString::fromLatin1(title));
        EXPECT_EQ(QCoreApplication::applicationName(), title);
        // Qt appends a display name that was set to every window's title;
        // one never set merely follows the application name.
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    }
    QCoreApplication::setApplicationName(before);
}

// Under a file-size limit (ulimit -f) a save that goes past it is told like
// one on a full disk; the program, with everything the user has open, goes
// on instead of being ended by the limit's signal.
TEST(ProgramSetup, ASaveThatGoesPastTheFileSizeLimitIsToldAndTheProgramGoesOn)
{
    setUpProgram(u"VelaDoorPhone");
    TempFolder dir;
    dir.write("nastaveni.XDI", "old");
    rlimit previous = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limit = previous;
    limit.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::optional<SaveFailure> failure = SaveFile(dir.file("nastaveni.XDI"), QByteArray(2050, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->reason, "Disk full");
    EXPECT_EQ(dir.read("nastaveni.XDI"), "old");
}
