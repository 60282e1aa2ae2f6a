#include "TastoraFixture.h"

#include <QApplication>
#include <QFile>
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
    auto* choice = qobject_cast<QComboBox*>(field);
    QLineEdit* line = choice ? choice->lineEdit() : qobject_cast<QLineEdit*>(field);
    for (QWidget* w = field; w; w = w->parentWidget()) {
        if (main().PageControl1->indexOf(w) >= 0)
            main().PageControl1->setCurrentWidget(w);
    }
    field->setFocus(Qt::TabFocusReason);
    if (clear) {
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
    }
    QTest::keyClicks(line, keys);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
}
