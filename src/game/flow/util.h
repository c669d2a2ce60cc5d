// Small text helpers the score screens and logs share.
#pragma once

#include <string>

namespace Bagwright {

class Util {
public:
    /// `number` with its sign: "+4", "-2", and a bare "0".
    static std::string ToStringWithSign(int number);
};

}  // namespace Bagwright
