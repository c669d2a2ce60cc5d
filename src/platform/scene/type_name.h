// Run-time type names in the dotted form used in messages ("Bagwright.BoardManager").
#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// The full name of a type, namespaces joined with '.'.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return TypeName(typeid(T));
}

}  // namespace Platform
