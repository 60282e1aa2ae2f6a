/*
 * Derives firmware capabilities from a version text whose first and last characters are digits,
 * such as "3.4", and combines one of them with the switch mode.
 */
#include "Enabling.h"

namespace doorphone {

FirmwareFeatures firmwareFeatures(const QString& firmwareText)
{
    if (firmwareText.size() < 3)
        return {};
    const int major = firmwareText.front().digitValue();
    const int minor = firmwareText.back().digitValue();
    if (major < 0 || minor < 0)
        return {};
    // "3.4" gives two impulses and tone detection but not switch2; "4.0" gives all three.
    return {(major >= 3 && minor >= 3) || major >= 4, (major >= 3 && minor >= 4) || major >= 4, major >= 4};
}

bool twoImpulseGroupOn(const QString& firmwareText, bool switchMode)
{
    return firmwareFeatures(firmwareText).twoImpulses && switchMode;
}

} // namespace doorphone
