/*
 * Wires the fake adapter's replies to the emulated keypad, and shows a field's tab page before
 * typing into it.
 */
#include "TastoraFixture.h"

#include "support/TypeAndLeave.h"

#include <QTabWidget>

TastoraFixture::TastoraFixture()
{
    adapter.setResponder([this](std::uint8_t byte) { return keypadDevice.receive(byte).reply; });
}

void TastoraFixture::typeAndLeave(QWidget* field, const QString& keys, bool clear)
{
    // Walks every ancestor, so a field nested inside a page still brings that page forward.
    for (QWidget* w = field; w; w = w->parentWidget()) {
        if (main().PageControl1->indexOf(w) >= 0)
            main().PageControl1->setCurrentWidget(w);
    }
    ::typeAndLeave(field, keys, clear);
}
