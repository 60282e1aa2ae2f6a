#pragma once

#include "support/ControlPlaces.h"
#include "support/TextSources.h"

#include <QImage>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

// One step a user takes in a window.
struct PlaceStep
{
    int page; // of the main window; -1 for a window without pages
    const char* what;
    std::function<void()> act;
};

// A program's windows with the texts of one source, in which no step the
// user takes may move a control. `Fixture` is the program's own fixture.
template <class Fixture>
class StillLayoutsFixture : public Fixture, public ::testing::WithParamInterface<TextSource>
{
protected:
    void SetUp() override
    {
        this->withLanguageFile = false;
        useTextSource(this->dir, this->GetParam(), QStringLiteral(SHIPPED_WORK_DIR));
        this->start();
        this->firstTick();
        this->activate();
        this->dialogs.messages.clear();
    }

    // Takes the steps in turn and compares `window` after each with the
    // window as it was before the first step on the same page.
    void expectNoStepMovesAControl(QWidget* window, std::initializer_list<PlaceStep> steps)
    {
        std::optional<ControlPlaces> before;
        std::optional<int> page;
        for (const PlaceStep& s : steps) {
            if (s.page != page) {
                page = s.page;
                if (s.page >= 0) {
                    this->main().PageControl1->setCurrentIndex(s.page);
                    this->tick();
                }
                before.emplace(window);
            }
            s.act();
            EXPECT_EQ(before->movedIn(ControlPlaces(window)), QStringList()) << s.what;
        }
    }

    // A picture file of `size` in the working folder.
    QString picture(const char* name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = this->dir.file(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
};
