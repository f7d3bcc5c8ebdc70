// Chick Style: the command line hands over to platform/app, which knows the
// engine; the game's own types join through App::AddRegistration.
#include "platform/app/App.h"

int main(int argc, char** argv) { return platform::App::Main(argc, argv); }
