#pragma once

#include "doorphone/TForm1.h"
#include "link/SettingFields.h"
#include "doorphone/VestiboProgram.h"
#include "emulator/DeviceModel.h"
#include "link/testing/FakeAdapter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Vestibo's windows in a working folder of their own, with a fake adapter and
// scripted dialogs. Timer ticks are run by the test, not by the clock.
class VestiboFixture : public ::testing::Test
{
protected:
    // The fake adapter answers as a door unit does, at once.
    VestiboFixture();

    // Creates the windows and shows the main window, which runs its show
    // handler with `argument` as the command line. Unless the test said
    // otherwise, the folder has an "English.lng" first, as an installed
    // program's folder has; one the fixture writes gives no key, so the
    // windows keep their built-in texts.
    void start(const QString& argument = {});
    void tick() { main().Timer1Timer(); }
    // Runs the first identification tick (closing the intro window), answering
    // the question about opening a settings file with No.
    void firstTick();
    void activate();
    // Runs `whileOpen` once the name-card window is on screen, then closes
    // it; for commands that show it modally.
    void whenCardWindowOpens(std::function<void()> whileOpen);

    doorphone::TForm1& main() { return program->mainWindow(); }
    QString text(const char* field) { return main().fields().text(QString::fromLatin1(field)); }
    QLineEdit* edit(const char* name) { return main().control<QLineEdit>(name); }
    QComboBox* combo(const char* name) { return main().control<QComboBox>(name); }

    bool withLanguageFile = true;
    TempFolder dir{true};
    ScriptedDialogs dialogs;
    FakeAdapter adapter;
    emulator::DeviceModel unit{emulator::DeviceKind::DoorUnit};
    std::unique_ptr<doorphone::VestiboProgram> program;
};
