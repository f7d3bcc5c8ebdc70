/*
 * Announces a sign-in to listed components first, then to handlers.
 */
#include "rewards/SignInEvent.h"

void SignInEvent::Invoke(int day, bool isToday) const {
    // Null references and components that aren't a SignInListener are skipped.
    for (const auto& ref : listeners)
        if (auto* listener = dynamic_cast<SignInListener*>(ref.get())) listener->OnSignIn(day, isToday);
    for (const auto& handler : handlers_) handler(day, isToday);
}
