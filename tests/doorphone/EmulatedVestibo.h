#pragma once

#include "doorphone/TForm1.h"
#include "doorphone/VestiboProgram.h"
#include "emulator/DeviceEmulator.h"
#include "link/SettingFields.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Vestibo talking to the device emulator through the real adapter code on a
// pseudo-terminal, at the emulator's 2400 Bd pacing.
class EmulatedVestibo : public ::testing::Test
{
protected:
    EmulatedVestibo();
    ~EmulatedVestibo() override;

    // Starts the emulator (unless `plugged` is false: then no adapter is
    // there at all), then the program, and runs its first identification.
    void start(bool plugged = true);
    // Runs `action` once `window` is on screen (the write confirmation).
    void whenShown(QWidget* window, std::function<void()> action);

    doorphone::TForm1& main() { return program->mainWindow(); }
    QString text(const char* field) { return main().fields().text(QString::fromLatin1(field)); }
    // The image the fields describe now, as a write builds it.
    QByteArray imageOfFields();

    TempFolder dir{true};
    TempFolder noAdapters;
    ScriptedDialogs dialogs;
    emulator::DeviceEmulator unit{emulator::DeviceKind::DoorUnit};
    std::unique_ptr<doorphone::VestiboProgram> program;
};
