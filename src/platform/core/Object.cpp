/*
 * Gives each object its own id and a shared handle, and clears the handle on destruction so that
 * weak references read as empty.
 */
#include "platform/core/Object.h"

#include <atomic>

#include "platform/core/World.h"

namespace platform {
namespace {
uint64_t NextId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : handle_(std::make_shared<ObjectHandle>()), instanceId_(NextId()) { handle_->object = this; }
Object::Object(std::string objectName) : Object() { name = std::move(objectName); }
Object::Object(const Object& other) : Object() { name = other.name; }
// Id and handle stay, so references to this object still find it.
Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}
Object::~Object() { handle_->object = nullptr; }

void Object::Destroy(Object* object) {
    // The flag keeps an object from being queued twice.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    World::Get().QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object) World::Get().DestroyNow(object);
}

}  // namespace platform
