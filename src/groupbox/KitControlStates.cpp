/*
 * Matches a control's attributes to named states. EncodeStateAttributes turns the flags into a
 * key. Match walks a registry's entries in the order they were added and gives the first whose key
 * fits. ControlStates builds the kit's registry once, on first call, as a function-local static.
 */
#include "KitControlStates.h"

namespace {

std::uint8_t encode(bool value)
{
    return value ? skTrue : skFalse;
}

} // namespace

TKitStateKey EncodeStateAttributes(const TKitStateAttributes& a)
{
    return {encode(a.Focused),  encode(a.MouseAbove), encode(a.Down),    encode(a.Modified),
            encode(a.ReadOnly), encode(a.WrongData),  encode(a.Disabled)};
}

void TKitStateRegistry::Add(const TKitStateKey& key, const QString& name)
{
    entries_.append({key, name});
}

std::optional<int> TKitStateRegistry::Match(const TKitStateKey& attributes) const
{
    for (int i = 0; i < Count(); ++i) {
        const TKitStateKey& key = entries_.at(i).key;
        bool matches = true;
        for (std::size_t at = 0; at < key.size(); ++at)
            matches = matches && (key[at] == skAny || key[at] == attributes[at]);
        if (matches)
            return i;
    }
    return std::nullopt;
}

const TKitStateRegistry& ControlStates()
{
    static const TKitStateRegistry states = [] {
        constexpr std::uint8_t A = skAny, T = skTrue, F = skFalse;
        TKitStateRegistry r;
        // The order decides overlaps. Disabled comes first, so a disabled control is Disabled
        // whatever else holds. Hot comes before Pressed, so an unfocused control with the mouse
        // above and held down gives "Hot".
        r.Add({A, A, A, A, A, A, T}, QStringLiteral("Disabled"));
        r.Add({A, A, A, A, A, T, F}, QStringLiteral("Error"));
        r.Add({T, A, A, A, A, F, F}, QStringLiteral("Focused"));
        r.Add({F, A, A, A, T, F, F}, QStringLiteral("ReadOnly"));
        r.Add({F, T, A, A, F, F, F}, QStringLiteral("Hot"));
        r.Add({F, F, T, A, F, F, F}, QStringLiteral("Pressed"));
        r.Add({F, F, F, T, F, F, F}, QStringLiteral("Modified"));
        r.Add({F, F, F, F, F, F, F}, QStringLiteral("Normal"));
        return r;
    }();
    return states;
}
