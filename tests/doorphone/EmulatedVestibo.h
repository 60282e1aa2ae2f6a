#pragma once

#include "doorphone/TForm1.h"
#include "doorphone/VestiboProgram.h"
#include "link/SettingFields.h"
#include "support/EmulatedLink.h"
#include "support/ProgramFixture.h"

#include <functional>

// Vestibo talking to the device emulator through the real adapter code on a
// pseudo-terminal, at the emulator's 2400 Bd pacing.
class EmulatedVestibo : public ProgramFixture<doorphone::VestiboProgram>
{
protected:
    // The windows go before the emulator they talk to.
    ~EmulatedVestibo() override { program.reset(); }

    // Starts the emulator (unless `plugged` is false: then no adapter is
    // there at all), then the program, and runs its first identification.
    void start(bool plugged = true);
    // Runs `action` once `window` is on screen (the write confirmation).
    void whenShown(QWidget* window, std::function<void()> action);

    // The image the fields describe now, as a write builds it.
    QByteArray imageOfFields();

    EmulatedLink link{emulator::DeviceKind::DoorUnit};
    emulator::DeviceEmulator& unit = link.device;
};
