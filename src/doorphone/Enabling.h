#pragma once

#include <QString>

namespace doorphone {

// What the door unit's firmware allows; a firmware text of fewer than three
// characters (no identification yet) counts as too old.
struct FirmwareFeatures
{
    bool twoImpulses = false;   // 3.3 and later
    bool toneDetection = false; // 3.4 and later
    bool switch2 = false;       // 4.x and later
};

FirmwareFeatures firmwareFeatures(const QString& firmwareText);

// The two-impulse group is on with firmware 3.3 and later while the switch
// mode is "switch".
bool twoImpulseGroupOn(const QString& firmwareText, bool switchMode);

} // namespace doorphone
