// Chick Style: the command line hands over to platform/app, which knows the
// engine; the game adds its types through App::AddRegistration.
#include "game/GameRegistration.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    platform::App::AddRegistration(RegisterGameTypes);
    return platform::App::Main(argc, argv);
}
