#pragma once
// The automation driver in the page: the page opened with ?automation=1
// runs the game headless on the virtual clock (nothing moves between
// commands), and JavaScript sends it the driver's commands one line at a
// time (window.chickStyle.automation.run(line)), getting the same JSON
// answers as the desktop driver.
#include <string>

namespace platform {

struct AppOptions;

class WebAutomation {
public:
    // The driver frontend: keeps the game alive for the page's commands.
    static int Start(const AppOptions& options);
    // One command line; its JSON answer (empty for a blank or comment line).
    static std::string Execute(const std::string& line);
};

}  // namespace platform
