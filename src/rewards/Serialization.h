#pragma once
// Gives a list the one-key object form {"target": [...]} that the stored
// sign-in week uses: a plain record reader wants an object at the top.
#include <utility>
#include <vector>

#include "platform/core/Fields.h"

template <class T>
struct Serialization {
    std::vector<T> target;

    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    const std::vector<T>& ToList() const { return target; }

    void Reflect(platform::Fields& f) { f.Field("target", target); }
};
