#pragma once

#include "emulator/DeviceEmulator.h"
#include "keypad/KeypadFields.h"
#include "keypad/TForm1.h"
#include "keypad/TastoraProgram.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

// Tastora talking to the device emulator through the real adapter code on a
// pseudo-terminal, at the emulator's 2400 Bd pacing.
class EmulatedTastora : public ::testing::Test
{
protected:
    explicit EmulatedTastora(emulator::DeviceKind kind = emulator::DeviceKind::Keypad);
    ~EmulatedTastora() override;

    // Starts the emulator (unless `plugged` is false: then no adapter is
    // there at all), then the program, and runs its first identification.
    void start(bool plugged = true);

    keypad::TForm1& main() { return program->mainWindow(); }
    QString text(const char* field) { return main().fields().text(QString::fromLatin1(field)); }
    // The image the fields describe now, as a write builds it.
    QByteArray imageOfFields();

    TempFolder dir{true};
    TempFolder noAdapters;
    ScriptedDialogs dialogs;
    emulator::DeviceEmulator device;
    std::unique_ptr<keypad::TastoraProgram> program;
};
