// Chick Style: the command line hands over to platform/app, which knows the
// engine; each game subsystem adds its types through App::AddRegistration.
#include "ads/AdsTypes.h"
#include "platform/app/App.h"
#include "shell/ShellTypes.h"

#if __has_include("contest/ContestTypes.h")
#include "contest/ContestTypes.h"
#define CS_HAVE_CONTEST_TYPES 1
#endif

int main(int argc, char** argv) {
    platform::App::AddRegistration(RegisterShellTypes);
    platform::App::AddRegistration(RegisterAdsTypes);
#ifdef CS_HAVE_CONTEST_TYPES
    platform::App::AddRegistration(RegisterContestTypes);
#endif
    return platform::App::Main(argc, argv);
}
