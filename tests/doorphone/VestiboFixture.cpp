#include "VestiboFixture.h"

#include "namecards/TForm4.h"

#include <QTimer>

VestiboFixture::VestiboFixture()
{
    adapter.setResponder([this](std::uint8_t byte) { return unit.receive(byte).reply; });
}

void VestiboFixture::whenCardWindowOpens(std::function<void()> whileOpen)
{
    // Polled, not a single shot: the start-up runs pending events before
    // the window opens.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, whileOpen] {
        namecards::TForm4* window = program ? program->forms().Form4 : nullptr;
        if (!window || !window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        whileOpen();
        window->close();
    });
    poll->start(0);
}
