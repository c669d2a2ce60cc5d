// AudioPool: one named pool of ready sound players and how many it holds.
#pragma once

#include <cstdint>
#include <string>

namespace Pellmont::Audio {

struct AudioPool {
    std::string Name;
    uint32_t Size = 0;
};

}  // namespace Pellmont::Audio
