#pragma once

#include "SoundSystem.h"

namespace sound {

// The sound system of Qt Multimedia.
std::shared_ptr<SoundSystem> qtSoundSystem();

} // namespace sound
