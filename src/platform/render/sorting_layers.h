// Named sorting layers with their drawing order: sprites on a lower layer are drawn first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

class SortingLayers {
public:
    /// "Default" exists with order 0. Registering a name again changes its order.
    static void Register(std::string name, int order);
    static bool Exists(std::string_view name);
    /// The order of a layer; an unknown name is reported once and sorts as "Default".
    static int OrderOf(std::string_view name);
    /// Changes with every registration, so callers can cache orders.
    static uint32_t Version();
    /// Back to "Default" alone.
    static void Reset();
};

}  // namespace Platform
