#pragma once

#include "keypad/KeypadFields.h"
#include "keypad/TForm1.h"
#include "keypad/TastoraProgram.h"
#include "support/EmulatedLink.h"
#include "support/ProgramFixture.h"

// Tastora talking to the device emulator through the real adapter code on a
// pseudo-terminal, at the emulator's 2400 Bd pacing.
class EmulatedTastora : public ProgramFixture<keypad::TastoraProgram>
{
protected:
    explicit EmulatedTastora(emulator::DeviceKind kind = emulator::DeviceKind::Keypad);
    // The windows go before the emulator they talk to.
    ~EmulatedTastora() override { program.reset(); }

    // Starts the emulator (unless `plugged` is false: then no adapter is
    // there at all), then the program, and runs its first identification.
    void start(bool plugged = true);

    // The image the fields describe now, as a write builds it.
    QByteArray imageOfFields();

    EmulatedLink link;
    emulator::DeviceEmulator& device = link.device;
};
