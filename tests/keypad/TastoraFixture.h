#pragma once

#include "emulator/DeviceModel.h"
#include "keypad/KeypadFields.h"
#include "keypad/TForm1.h"
#include "keypad/TastoraProgram.h"
#include "link/testing/FakeAdapter.h"
#include "support/ProgramFixture.h"

#include <QComboBox>
#include <QLineEdit>

// Tastora's windows with a fake adapter that answers as a keypad does.
class TastoraFixture : public ProgramFixture<keypad::TastoraProgram>
{
protected:
    TastoraFixture();
    // The windows go before the adapter they use.
    ~TastoraFixture() override { program.reset(); }

    // Types into a field on its page as a user would, then leaves it with Tab.
    void typeAndLeave(QWidget* field, const QString& keys, bool clear = true);

    keypad::Forms& forms() { return program->forms(); }
    bool checked(const char* box) { return main().fields().isChecked(QString::fromLatin1(box)); }
    QLineEdit* edit(const char* name) { return main().control<QLineEdit>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return main().control<QComboBox>(QString::fromLatin1(name)); }
    template <class T = QWidget>
    T* control(const char* name)
    {
        return main().control<T>(QString::fromLatin1(name));
    }

    FakeAdapter adapter;
    emulator::DeviceModel keypadDevice{emulator::DeviceKind::Keypad};
};
