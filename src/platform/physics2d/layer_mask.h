// Physics layers: a 32-bit mask value, and the registry of named layers that the game's scene
// builder fills so code can ask for layers by name.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>

namespace Platform {

class LayerMask {
public:
    static constexpr int MaxLayers = 32;

    /// The empty mask: selects no layer.
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask None() { return LayerMask(0u); }
    /// The mask of one layer; an index outside 0..31 is reported and gives the empty mask.
    static LayerMask FromLayer(int layer);

    constexpr uint32_t Value() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < MaxLayers && ((value >> layer) & 1u) != 0;
    }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr LayerMask& operator|=(LayerMask other) {
        value |= other.value;
        return *this;
    }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

    /// Names layer `index` (0..31). Called by the scene builder on every build, so naming a
    /// layer again with its own name is accepted quietly. Refused with an error: an index out
    /// of range, an empty name, a name already given to another index, or a second name for
    /// an index. Returns whether the layer now has that name.
    static bool RegisterLayer(int index, std::string_view name);
    /// The index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The layer's name, empty for an unnamed layer or an index out of range.
    static std::string_view LayerToName(int index);
    /// The mask of the named layers. An unknown name is reported and left out.
    static LayerMask GetMask(std::span<const std::string_view> names);
    template <class... Names>
        requires(std::convertible_to<const Names&, std::string_view> && ...)
    static LayerMask GetMask(const Names&... names) {
        const std::array<std::string_view, sizeof...(Names)> list{std::string_view(names)...};
        return GetMask(std::span<const std::string_view>(list));
    }

private:
    uint32_t value = 0;
};

}  // namespace Platform
