#pragma once

#include "SampleFeed.h"

#include <QAudioFormat>

#include <chrono>
#include <memory>

// The machine's sound output as the player uses it. Any of its calls may
// wait for as long as the user's sound server does, for ever when the server
// hangs at the wrong moment, so the player makes them on a sound thread,
// never on the window's.
namespace sound {

class SoundSink : public SoundOutput
{
public:
    // Starts the output for writing; false when it refuses.
    virtual bool start() = 0;
    // Bytes the output holds before they are heard.
    virtual qint64 bufferSize() const = 0;
    virtual void stop() = 0;
};

class SoundSystem
{
public:
    virtual ~SoundSystem() = default;
    // How long a call it holds may still come back. A call held longer is
    // taken as lost for good: the sound server has given up on it, and the
    // library may then wait for ever. A constant; it never waits.
    virtual std::chrono::milliseconds lostAfter() const = 0;
    virtual int outputDeviceCount() = 0;
    // An output to the default device for sound in `format`, asking for a
    // buffer of `bufferBytes`; nothing when there is no default device or it
    // refuses the format.
    virtual std::unique_ptr<SoundSink> openDefaultOutput(const QAudioFormat& format, qint64 bufferBytes) = 0;
};

} // namespace sound
