#include "ExchangeEngine.h"

#include "platform/Cp1250.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

const QString IdentCommand = QStringLiteral("VER");
const QString ReadCommand = QStringLiteral("PC");
const QString WriteCommand = QStringLiteral("PZ");

constexpr int ProgressMax = 127;
constexpr int IdentStartProgress = 2;
constexpr int IdentPartialStep = 60;
constexpr int ImagePartialStep = 12;
constexpr int WrongDeviceProgress = 1;

// What the main window sets at start-up; a state nobody set up still times out.
constexpr int DefaultLinkTimerInterval = 11;

// The image's byte 0, sent by the window itself before bytes 1 to 127.
constexpr char LeadByte = 0x55;
constexpr int LastImageByte = 127;

// Holds a value for the length of a scope, also when an exception leaves it.
template <typename T>
class ScopedValue
{
public:
    ScopedValue(T& target, T value)
        : target_(target)
        , old_(std::exchange(target, value))
    {
    }
    ~ScopedValue() { target_ = old_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& target_;
    T old_;
};

// The bytes as the message box shows them: cp1250, up to the first NUL.
QString shownBytes(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return cp1250::decode(end < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(end));
}

} // namespace

ExchangeEngine::ExchangeEngine(ExchangeState& state, AdapterLink& link, TransferClock& clock, ExchangeView& view,
                               Commands commands)
    : state_(state)
    , link_(link)
    , view_(view)
    , clock_(clock)
    , commands_(std::move(commands))
{
}

int ExchangeEngine::timeoutTicks() const
{
    const int interval = state_.LinkTimerInterval > 0 ? state_.LinkTimerInterval : DefaultLinkTimerInterval;
    return 1000 / interval + 1;
}

void ExchangeEngine::FormShow()
{
    const ScopedValue opening(opening_, true);
    shown_ = true;
    ending_ = false;
    closeRequested_ = false;
    lastWriteOk_ = true;
    showActivity(Activity::Opening);
    view_.tlenable(false);
    view_.setTimerEnabled(true);
    view_.setProgress(0);
    state_.ReplyTicks = 0;

    if (!link_.Connected)
        link_.pripojporty(state_.TransferStopped);
    // Without a link the first tick closes the window.
    if (link_.Link) {
        state_.ReplyText = ctiport();
        // A drain that could not reopen the adapter has ended the window:
        // nothing goes out.
        if (!ending_) {
            if (state_.IdentRequested || state_.IdentBeforeWrite) {
                view_.setProgress(IdentStartProgress);
                state_.IdentRequested = false;
                state_.CurrentCommand = IdentCommand;
                writeBytes(commands_.identify);
            }
            if (state_.CurrentCommand == ReadCommand)
                writeBytes(commands_.read);
            // The whole image is built before the device is told a write
            // comes, so a field that can't go into it leaves the device untouched.
            if (state_.CurrentCommand == WriteCommand && buildImage()) {
                writeBytes(commands_.write);
                state_.SendNextByte = true;
            }
        }
    }
    // The reply's time runs from the moment the command is out.
    restartCount();
}

void ExchangeEngine::Timer1Timer()
{
    // A tick that comes while the window opens, while one of its messages is
    // up or after it has closed does nothing; a close wanted while the window
    // opened takes effect at the first tick after.
    if (!shown_ || opening_ || inMessage_)
        return;
    {
        const ScopedValue depth(tickDepth_, tickDepth_ + 1);
        tick();
    }
    if (ending_ && shown_ && !closeRequested_) {
        closeRequested_ = true;
        view_.closeWindow();
    }
}

void ExchangeEngine::tick()
{
    if (!link_.Link) {
        view_.setTimerEnabled(false);
        ending_ = true;
        return;
    }
    view_.setTimerInterval(PollInterval);
    if (!link_.Connected || !lastWriteOk_) {
        // A command byte that did not go out fails the exchange, so the main
        // window does not go on to its next step.
        state_.TransferActive = false;
        state_.TransferStopped = true;
        endWindow();
        return;
    }
    const int n = link_.Link->BytesWaiting();
    if (n > 0)
        Recived(n);
    if (ending_ || !state_.TransferActive)
        return;
    // A write whose line is gone can't send its next byte: it ends now as a
    // failed write does, not at the time-out. An answer that came before the
    // line dropped has been taken above.
    if (state_.CurrentCommand == WriteCommand && link_.Link && link_.Link->LineLost()) {
        failWrite();
        return;
    }

    state_.ReplyTicks = elapsedTicks();
    if (state_.ReplyTicks > timeoutTicks()) {
        failExchange();
        endWindow();
        return;
    }
    if (state_.SendNextByte)
        sendNextByte();
}

void ExchangeEngine::Recived(int n)
{
    const QString command = state_.CurrentCommand;
    if (command == IdentCommand)
        receiveIdentification(n);
    else if (command == ReadCommand)
        receiveImage(n);
    else if (command == WriteCommand && n == 1)
        receiveWriteAnswer();
}

void ExchangeEngine::receiveIdentification(int n)
{
    if (n != state_.ExpectedReplyLength) {
        addProgress(IdentPartialStep);
        showActivity(Activity::IdentIncomplete);
        repaint();
        return;
    }
    state_.ReplyText = ctiport();
    state_.TransferActive = false;
    const bool wrongDevice = parseIdentification();
    // A drain cut short is no identification, whatever it held.
    if (state_.ReplyText.size() < n && !ending_)
        failExchange();
    endWindow();
    if (wrongDevice) {
        view_.setTimerEnabled(false);
        view_.setProgress(WrongDeviceProgress);
        message(view_.text(TransferText::WrongDevice));
    }
}

void ExchangeEngine::receiveImage(int n)
{
    if (n != state_.ExpectedReplyLength) {
        addProgress(ImagePartialStep);
        showActivity(Activity::ImageIncomplete);
        repaint();
        return;
    }
    state_.ReplyText = ctiport();
    state_.TransferActive = false;
    const ImageRead result = parseImage();
    if (!result.MarkerOk && !state_.ReplyText.isEmpty())
        message(view_.text(TransferText::MemoryInvalid));
    // The fields past the end of a cut-short image kept their texts: not a read.
    if (!result.Complete && !ending_)
        failExchange();
    endWindow();
}

void ExchangeEngine::receiveWriteAnswer()
{
    state_.ReplyText = ctiport();
    // Only an answer that was really read restarts the count: a byte the
    // adapter reports but can't deliver must not hold the write open for ever.
    if (!state_.ReplyText.isEmpty()) {
        state_.ReplyTicks = 0;
        restartCount();
    }
    if (state_.ReplyText == "D") {
        addProgress(1);
        repaint();
        state_.SendNextByte = true;
    } else if (state_.ReplyText == "Z") {
        state_.ReplyText = ctiport();
        state_.TransferActive = false;
        state_.SendNextByte = false;
        showActivity(Activity::WriteDone);
        endWindow();
    }
}

void ExchangeEngine::sendNextByte()
{
    const int index = state_.WriteIndex;
    // The image was built when the window opened.
    if (index == 0)
        writeBytes(QByteArray(1, LeadByte));
    else if (index >= 1 && index <= LastImageByte)
        writeBytes(QByteArray(1, char(imageByte(index) & 0xff)));
    showActivity(Activity::ByteWritten);
    ++state_.WriteIndex;
    state_.SendNextByte = false;
    if (!lastWriteOk_)
        failWrite();
}

void ExchangeEngine::failWrite()
{
    lastWriteOk_ = false;
    state_.TransferActive = false;
    state_.SendNextByte = false;
    state_.TransferStopped = true;
    endWindow();
}

QByteArray ExchangeEngine::ctiport()
{
    QByteArray bytes;
    if (!link_.Link)
        return bytes;
    TFT232& port = *link_.Link;
    for (int k = port.BytesWaiting(); k > 0; --k) {
        std::uint8_t byte = 0;
        if (!port.ReadByte(byte))
            break;
        bytes.append(char(byte));
    }
    if (port.BytesWaiting() != 0)
        drainOverrun();
    return bytes;
}

void ExchangeEngine::writeBytes(const QByteArray& bytes)
{
    // After a failed byte nothing more goes out in this showing.
    for (const char byte : bytes) {
        if (!lastWriteOk_)
            break;
        lastWriteOk_ = link_.Link && link_.Link->WriteByte(std::uint8_t(byte));
    }
}

void ExchangeEngine::failExchange()
{
    showActivity(Activity::Failed);
    state_.TransferActive = false;
    state_.SendNextByte = false;
    if (!state_.QuietErrors)
        message(view_.text(TransferText::CommunicationError) + QStringLiteral("  ") + shownBytes(state_.ReplyText));
    state_.TransferStopped = true;
}

void ExchangeEngine::endWindow()
{
    link_.release();
    ending_ = true;
}

void ExchangeEngine::FormClose()
{
    if (!shown_)
        return;
    shown_ = false;
    // Closed by something else than the engine: the exchange is cancelled. A
    // write cut off is reported as a time-out reports it; the device may hold
    // part of the new image.
    if (!ending_) {
        if (state_.TransferActive && state_.CurrentCommand == WriteCommand && link_.Link)
            failExchange();
        state_.TransferStopped = true;
        link_.release();
    }
    state_.IdentRequested = false;
    state_.IdentBeforeWrite = false;
    state_.TransferActive = false;
    view_.setTimerEnabled(false);
    state_.CurrentCommand.clear();
    state_.QuietErrors = false;
    view_.tlenable(true);
    showActivity(Activity::Idle);
    if (!lastWriteOk_)
        message(view_.text(TransferText::UsbNotRecognised));
    view_.enableMainTimer();
}

void ExchangeEngine::repaint()
{
    // A tick may run inside the repaint; its own repaint runs none, so ticks
    // never pile up on the stack while a reply trickles in.
    if (tickDepth_ == 1)
        view_.processPendingMessages();
}

void ExchangeEngine::message(const QString& text)
{
    const ScopedValue showing(inMessage_, true);
    view_.showMessage(text);
}

void ExchangeEngine::addProgress(int step)
{
    view_.setProgress(std::min(view_.progress() + step, ProgressMax));
}

void ExchangeEngine::restartCount()
{
    countStart_ = clock_.now();
}

int ExchangeEngine::elapsedTicks() const
{
    return int((clock_.now() - countStart_) / TickUnit);
}
