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

} // namespace doorphone
