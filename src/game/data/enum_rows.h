// An enumeration whose values are the rows of one table: a constexpr `Find` that switches over the
// values without a default and answers none for a value that is no row. The values follow one
// another from `First`, as the stored numbers do; the table counts them from the switch, so a
// value without a row is named by the compiler and a row is never left out of the lists.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace Bagwright::Data {

template <class E, int First, auto Find>
struct EnumRows {
    static constexpr E At(size_t i) { return static_cast<E>(First + static_cast<int>(i)); }

    static constexpr size_t Count = [] {
        size_t n = 0;
        while (Find(At(n))) ++n;
        return n;
    }();
    // A value past a gap would be left out of every list.
    static_assert([] {
        for (size_t i = Count; i < Count + 256; ++i) {
            if (Find(At(i))) return false;
        }
        return true;
    }(), "the values must follow one another");

    /// Every value, in value order.
    static constexpr std::array<E, Count> Values = [] {
        std::array<E, Count> values{};
        for (size_t i = 0; i < Count; ++i) values[i] = At(i);
        return values;
    }();

    /// The place the row of `value` gives it in the list `Place` (an int, or an optional int:
    /// none for a value the list leaves out).
    template <auto Place>
    static constexpr std::optional<size_t> PlaceOf(E value) {
        const auto place = (*Find(value)).*Place;
        if constexpr (requires { place.has_value(); }) {
            if (!place) return std::nullopt;
            return static_cast<size_t>(*place);
        } else {
            return static_cast<size_t>(place);
        }
    }

    /// How many values the list `Place` holds.
    template <auto Place>
    static constexpr size_t CountIn() {
        size_t n = 0;
        for (E value : Values) n += PlaceOf<Place>(value) ? 1 : 0;
        return n;
    }

    /// The values of the list `Place`, in the order of their places.
    template <auto Place>
    static constexpr std::array<E, CountIn<Place>()> InOrder() {
        std::array<E, CountIn<Place>()> values{};
        for (E value : Values) {
            if (const auto place = PlaceOf<Place>(value)) values.at(*place) = value;
        }
        return values;
    }

    /// Every place of the list `Place` taken by one value: the places run from 0 without a gap
    /// and no two rows share one.
    template <auto Place>
    static constexpr bool EachPlaceOnce() {
        constexpr size_t n = CountIn<Place>();
        std::array<bool, n> taken{};
        for (E value : Values) {
            const auto place = PlaceOf<Place>(value);
            if (!place) continue;
            if (*place >= n || taken[*place]) return false;
            taken[*place] = true;
        }
        return true;
    }

    /// The enumeration's names, for its EnumTable: each row's `name`.
    static constexpr std::array<std::pair<E, std::string_view>, Count> Names() {
        std::array<std::pair<E, std::string_view>, Count> names{};
        for (size_t i = 0; i < Count; ++i) names[i] = {Values[i], (*Find(Values[i])).name};
        return names;
    }
};

}  // namespace Bagwright::Data
