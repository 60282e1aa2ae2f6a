#include "common/ProgramSetup.h"

#include <QApplication>
#include <gtest/gtest.h>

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
