// Short, stable ctest names for table cases whose type has a `name`: the case name with every
// character that is not a letter or digit turned into '_'.
#pragma once

#include <cctype>
#include <string>

namespace TestSupport {

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string n = info.param.name;
        for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    }
};

}  // namespace TestSupport
