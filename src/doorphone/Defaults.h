#pragma once

class SettingFields;

namespace doorphone {

// The five default two-digit codes: the day and night codes differ from each
// other and from the three switching codes, which differ from each other; the
// hang-up code shares the switch-1 code.
inline constexpr char16_t DefaultDayCode[] = u"81";
inline constexpr char16_t DefaultNightCode[] = u"82";
inline constexpr char16_t DefaultSwitch1Code[] = u"51";
inline constexpr char16_t DefaultTwoImpulseCode[] = u"52";
inline constexpr char16_t DefaultSwitch2Code[] = u"53";
inline constexpr char16_t DefaultServicePassword[] = u"7316";

// Fills every setting field with its default, selects the 4-button panel and
// copies the time choices into their hidden twins. No exit check runs.
void LoadDefaults(SettingFields& fields);

} // namespace doorphone
