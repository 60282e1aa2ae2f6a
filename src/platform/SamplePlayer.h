#pragma once

#include "Sound.h"
#include "SoundSystem.h"

#include <chrono>
#include <memory>

namespace sound {

// How long a play may hold the caller: the sample's own length and the
// allowance, and never longer than the longest. A device query gets the
// allowance alone.
struct PlayLimits
{
    std::chrono::milliseconds allowance{5000};
    std::chrono::milliseconds longest{30000};
};

// Plays checked WAV samples through a sound system, whose calls all run on a
// sound thread. A play or query whose limit passes is given up: a play that
// had not started gives the alert as an output that refuses it does, one
// that had started is cut; a query finds no device. While a call given up is
// still held in the sound system, a play gives the alert and a query finds
// no device at once, until the call comes back or the sound system's time
// for it has passed. The alert is the window system's bell, which never goes
// through the sound system, so it is given even then.
class SamplePlayer final : public Player
{
public:
    explicit SamplePlayer(std::shared_ptr<SoundSystem> system, PlayLimits limits = {});

    int outputDeviceCount() override;
    void playFileSync(const QString& path) override;

private:
    std::shared_ptr<SoundSystem> system_;
    PlayLimits limits_;
};

} // namespace sound
