#include "TastoraFixture.h"

#include "support/TypeAndLeave.h"

#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

TastoraFixture::TastoraFixture()
{
    adapter.setResponder([this](std::uint8_t byte) { return keypadDevice.receive(byte).reply; });
}

void TastoraFixture::start(const QString& argument)
{
    if (withLanguageFile && !QFile::exists(dir.file("English.lng")))
        dir.write("English.lng", "[Name]\r\n");
    program = std::make_unique<keypad::TastoraProgram>(argument);
    main().show();
    main().Timer1->stop();
}

void TastoraFixture::firstTick()
{
    dialogs.answerQuestion(false);
    tick();
    main().Timer1->stop();
}

void TastoraFixture::activate()
{
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
}

void TastoraFixture::typeAndLeave(QWidget* field, const QString& keys, bool clear)
{
    for (QWidget* w = field; w; w = w->parentWidget()) {
        if (main().PageControl1->indexOf(w) >= 0)
            main().PageControl1->setCurrentWidget(w);
    }
    ::typeAndLeave(field, keys, clear);
}
