#pragma once

#include "support/TextRoom.h"
#include "support/TextSources.h"

// A program's windows shown with the texts of one source, for checking that
// every text has room. `Fixture` is the program's own fixture.
template <class Fixture>
class WindowTextsFixture : public Fixture, public ::testing::WithParamInterface<TextSource>
{
protected:
    // Starts the program with the source's texts (from `shippedDir`), runs
    // its first tick and lists what has no room in any of its windows.
    QStringList textsWithoutRoomEverywhere(const QString& shippedDir)
    {
        this->withLanguageFile = false;
        useTextSource(this->dir, this->GetParam(), shippedDir);
        this->start();
        this->firstTick();
        // Without a language file the start says so; the built-in texts stay.
        this->dialogs.messages.removeAll(QStringLiteral("Language file error / chybí jazykový soubor"));
        EXPECT_TRUE(this->dialogs.messages.isEmpty()) << this->dialogs.messages.join('\n').toStdString();
        return textsWithoutRoomInWindows(&this->main(), this->main().PageControl1,
                                         this->program->forms().windows());
    }
};
