#pragma once

#include "doorphone/TForm1.h"
#include "link/SettingFields.h"
#include "doorphone/VestiboProgram.h"
#include "emulator/DeviceModel.h"
#include "link/testing/FakeAdapter.h"
#include "support/ProgramFixture.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>

// Vestibo's windows with a fake adapter that answers as a door unit does, at
// once.
class VestiboFixture : public ProgramFixture<doorphone::VestiboProgram>
{
protected:
    VestiboFixture();
    // The windows go before the adapter they use.
    ~VestiboFixture() override { program.reset(); }

    // Runs `whileOpen` once the name-card window is on screen, then closes
    // it; for commands that show it modally.
    void whenCardWindowOpens(std::function<void()> whileOpen);

    QLineEdit* edit(const char* name) { return main().control<QLineEdit>(name); }
    QComboBox* combo(const char* name) { return main().control<QComboBox>(name); }

    FakeAdapter adapter;
    emulator::DeviceModel unit{emulator::DeviceKind::DoorUnit};
};
