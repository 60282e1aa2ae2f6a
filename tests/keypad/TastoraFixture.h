#pragma once

#include "emulator/DeviceModel.h"
#include "keypad/KeypadFields.h"
#include "keypad/TForm1.h"
#include "keypad/TastoraProgram.h"
#include "link/testing/FakeAdapter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

// Tastora's windows in a working folder of their own, with a fake adapter
// that answers as a keypad does, and scripted dialogs. Timer ticks are run by
// the test, not by the clock.
class TastoraFixture : public ::testing::Test
{
protected:
    TastoraFixture();

    // Creates the windows and shows the main window, which runs its show
    // handler with `argument` as the command line. Unless the test said
    // otherwise, the folder has an "English.lng" that gives no key, so the
    // windows keep their built-in texts.
    void start(const QString& argument = {});
    void tick() { main().Timer1Timer(); }
    // Runs the first identification tick (closing the intro window), answering
    // the question about opening a settings file with No.
    void firstTick();
    void activate();
    // Types into a field on its page as a user would, then leaves it with Tab.
    void typeAndLeave(QWidget* field, const QString& keys, bool clear = true);

    keypad::TForm1& main() { return program->mainWindow(); }
    keypad::Forms& forms() { return program->forms(); }
    QString text(const char* field) { return main().fields().text(QString::fromLatin1(field)); }
    bool checked(const char* box) { return main().fields().isChecked(QString::fromLatin1(box)); }
    QLineEdit* edit(const char* name) { return main().control<QLineEdit>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return main().control<QComboBox>(QString::fromLatin1(name)); }
    template <class T = QWidget>
    T* control(const char* name)
    {
        return main().control<T>(QString::fromLatin1(name));
    }

    bool withLanguageFile = true;
    TempFolder dir{true};
    ScriptedDialogs dialogs;
    FakeAdapter adapter;
    emulator::DeviceModel keypadDevice{emulator::DeviceKind::Keypad};
    std::unique_ptr<keypad::TastoraProgram> program;
};
