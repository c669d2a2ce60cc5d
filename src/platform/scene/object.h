// The base of everything that has a name and a handle: scene objects, components, data assets.
#pragma once

#include <string>

#include "platform/scene/handle.h"

namespace Platform {

class Object {
public:
    Object();
    explicit Object(std::string name);
    /// A copy is a new object: it gets its own handle and the same name.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    Handle GetHandle() const { return handle; }
    /// Components answer with their scene object's name.
    virtual const std::string& GetName() const { return name; }
    virtual void SetName(std::string newName) { name = std::move(newName); }

    /// The run-time type's full dotted name.
    std::string TypeName() const;

private:
    Handle handle;
    std::string name;
};

}  // namespace Platform
