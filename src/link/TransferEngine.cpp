/*
 * Adapts the shared exchange engine to the door phone: the base class gets the three commands "V",
 * "RP" and "WP", and this class fills in the device-specific hooks it calls. Identification and
 * image parsing and building are handed to the DoorPhoneImage functions, which read and write the
 * same TransferState the base engine drives. Activities are shown as colours on the main window's
 * lamp. A drain overrun first tries to reopen the adapter and ends the window only when that
 * fails.
 */
#include "TransferEngine.h"

#include "link/DoorPhoneImage.h"

namespace {

const QColor LampOpening(255, 0, 255);
const QColor LampByteWritten(0, 128, 128);
const QColor LampIdentIncomplete(0, 0, 255);
const QColor LampTimeout(255, 0, 0);
const QColor LampWriteDone(255, 255, 0);

} // namespace

// doorState_ refers to the same object the base class was given, so the door-specific fields sit
// beside the exchange flags the base engine reads.
TransferEngine::TransferEngine(TransferState& state, AdapterLink& link, SettingFields& fields, TransferClock& clock,
                               ExchangeView& view, ActivityLamp& lamp)
    : ExchangeEngine(state, link, clock, view, {"V", "RP", "WP"})
    , doorState_(state)
    , fields_(fields)
    , lamp_(lamp)
{
}

// Idle and ImageIncomplete have no colour of their own; both put back the window's scheme colour.
void TransferEngine::showActivity(Activity activity)
{
    switch (activity) {
    case Activity::Opening:
        lamp_.setLamp(LampOpening);
        return;
    case Activity::ByteWritten:
        lamp_.setLamp(LampByteWritten);
        return;
    case Activity::IdentIncomplete:
        lamp_.setLamp(LampIdentIncomplete);
        return;
    case Activity::Failed:
        lamp_.setLamp(LampTimeout);
        return;
    case Activity::WriteDone:
        lamp_.setLamp(LampWriteDone);
        return;
    case Activity::ImageIncomplete:
    case Activity::Idle:
        lamp_.setLamp(lamp_.schemeColor());
        return;
    }
}

// The parser fills the state's fields from the reply; the result is only its KeypadAttached flag.
bool TransferEngine::parseIdentification()
{
    ParseDoorPhoneVersion(doorState_, fields_);
    return doorState_.KeypadAttached;
}

// Only the marker check and the completeness flag are passed back to the base engine.
ExchangeEngine::ImageRead TransferEngine::parseImage()
{
    const DoorPhoneImageReadResult result = ParseDoorPhoneImage(doorState_, fields_);
    return {result.MarkerOk, result.Complete};
}

bool TransferEngine::buildImage()
{
    // On an ImageFieldError, all three flags stop the transfer before the error text is shown and
    // the window ends, so no byte of a half-built image is sent; false tells the caller not to go
    // on.
    try {
        BuildDoorPhoneImage(doorState_, fields_);
        return true;
    } catch (const ImageFieldError& error) {
        doorState_.TransferActive = false;
        doorState_.SendNextByte = false;
        doorState_.TransferStopped = true;
        message(error.text());
        endWindow();
        return false;
    }
}

// The index is not range-checked: it must be 0 to 127, the size of ImageSlots.
int TransferEngine::imageByte(int index) const
{
    return doorState_.ImageSlots[std::size_t(index)];
}

void TransferEngine::drainOverrun()
{
    // A successful reopen leaves the window and its timer running as they were.
    if (link_.reopen())
        return;
    view_.setTimerEnabled(false);
    doorState_.IdentRequested = false;
    doorState_.IdentBeforeWrite = false;
    if (!doorState_.QuietErrors)
        message(view_.text(TransferText::CommunicationError) + QStringLiteral(" Rdd"));
    // The interval is set before the timer is re-enabled, so the first tick of the next window
    // comes after RetryInterval ms.
    view_.setTimerInterval(RetryInterval);
    view_.setTimerEnabled(true);
    doorState_.TransferStopped = true;
    lastWriteOk_ = false;
    endWindow();
}
