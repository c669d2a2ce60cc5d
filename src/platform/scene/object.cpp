/*
 * Ties an object's table slot to its lifetime: each constructor acquires a handle for the new
 * address and the destructor releases it.
 */
#include "platform/scene/object.h"

#include "platform/scene/type_name.h"

namespace Platform {

Object::Object() : handle(HandleTable::Acquire(this)) {}

Object::Object(std::string name) : handle(HandleTable::Acquire(this)), name(std::move(name)) {}

Object::Object(const Object& other) : handle(HandleTable::Acquire(this)), name(other.name) {}

// Assignment keeps the target's handle, so references to it stay valid.
Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}

Object::~Object() { HandleTable::Release(handle); }

std::string Object::TypeName() const { return Platform::TypeName(typeid(*this)); }

}  // namespace Platform
