#pragma once
// A scene configuration error: a required object or component is missing.
// It ends the current operation (the frame loop catches it around every
// callback and routine step and logs its message); the game goes on.
#include <stdexcept>
#include <string>

namespace platform {

class SceneError : public std::runtime_error {
public:
    explicit SceneError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
