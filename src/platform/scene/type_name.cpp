/*
 * Turns a compiler's type name into a readable one, with each "::" replaced by a dot.
 */
#include "platform/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A name that cannot be demangled is used in its raw form.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace Platform
