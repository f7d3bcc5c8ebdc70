#pragma once
// Object: base of game objects and components, with weak handles.
//
// Objects never hold raw pointers to each other across frames; they hold a
// Ref<T>, which reads as empty once its target has been destroyed. The game
// relies on that ("if the owner still exists").
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Object;

// Shared control block: the object clears `object` when it dies.
struct ObjectHandle {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    explicit Object(std::string objectName);
    // Copies keep the name only; a copy is a new object with its own handle.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    std::string name;

    uint64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }
    // True after Destroy() was called, until the object actually goes away.
    bool IsDestroyPending() const { return destroyPending_; }

    // Deferred: takes effect at the end of the frame.
    static void Destroy(Object* object);
    // At once (tests, editors, replacing a picture in place).
    static void DestroyImmediate(Object* object);

protected:
    friend class World;
    bool destroyPending_ = false;

private:
    std::shared_ptr<ObjectHandle> handle_;
    uint64_t instanceId_;
};

// Type-erased weak reference. Scene data and Instantiate work on this level.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* o) { SetObject(o); }
    Object* GetObject() const { return handle_ ? handle_->object : nullptr; }
    void SetObject(const Object* o) { handle_ = o ? o->handle() : nullptr; }
    void Reset() { handle_.reset(); }
    explicit operator bool() const { return GetObject() != nullptr; }
    bool operator==(const RefBase& o) const { return GetObject() == o.GetObject(); }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

// A typed weak reference. It is made from a pointer the holder may change
// (so a const object does not become a changeable one through a Ref), and it
// gives its pointer only when asked (`get()`, `->`, `*`, or an explicit cast).
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* o) : RefBase(static_cast<const Object*>(o)) {}
    T* get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator T*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    Ref& operator=(T* o) {
        SetObject(static_cast<const Object*>(o));
        return *this;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

}  // namespace platform
