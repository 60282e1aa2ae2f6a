#include "VestiboFixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

VestiboFixture::VestiboFixture()
{
    adapter.setResponder([this](std::uint8_t byte) { return unit.receive(byte).reply; });
}

void VestiboFixture::start(const QString& argument)
{
    if (withLanguageFile && !QFile::exists(dir.file("English.lng")))
        dir.write("English.lng", "[Name]\r\n");
    program = std::make_unique<doorphone::VestiboProgram>(argument);
    main().show();
    main().Timer1->stop();
}

void VestiboFixture::firstTick()
{
    dialogs.answerQuestion(false);
    tick();
    main().Timer1->stop();
}

void VestiboFixture::activate()
{
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
}
