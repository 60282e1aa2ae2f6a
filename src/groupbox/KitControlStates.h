#pragma once

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Control states: a state key holds one value per state attribute, in this
// order: focused, mouse above, down, modified, read-only, wrong data,
// disabled. A value is skAny, skTrue or skFalse; a control's own attributes
// are written with skTrue and skFalse.
inline constexpr int StateAttributeCount = 7;
inline constexpr std::uint8_t skAny = 0;
inline constexpr std::uint8_t skTrue = 1;
inline constexpr std::uint8_t skFalse = 2;

using TKitStateKey = std::array<std::uint8_t, StateAttributeCount>;

struct TKitStateAttributes
{
    bool Focused = false;
    bool MouseAbove = false;
    bool Down = false;
    bool Modified = false;
    bool ReadOnly = false;
    bool WrongData = false;
    bool Disabled = false;
};

// The attributes as a key of skTrue and skFalse values.
TKitStateKey EncodeStateAttributes(const TKitStateAttributes& attributes);

// Named states in the order they were added.
class TKitStateRegistry
{
public:
    void Add(const TKitStateKey& key, const QString& name);
    int Count() const { return int(entries_.size()); }
    const TKitStateKey& Key(int index) const { return entries_.at(index).key; }
    const QString& Name(int index) const { return entries_.at(index).name; }
    // The first entry whose key has, at each position, skAny or the value of
    // Attributes.
    std::optional<int> Match(const TKitStateKey& attributes) const;

private:
    struct Entry
    {
        TKitStateKey key;
        QString name;
    };
    QList<Entry> entries_;
};

// The named states of the kit: "Disabled", "Error", "Focused", "ReadOnly",
// "Hot", "Pressed", "Modified", "Normal". Every combination of attributes
// matches one of them.
const TKitStateRegistry& ControlStates();
