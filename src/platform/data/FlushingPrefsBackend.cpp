/*
 * Forwards each commit to the wrapped store and flushes only after success.
 */
#include "platform/data/FlushingPrefsBackend.h"

namespace platform {

bool FlushingPrefsBackend::Commit(const PrefsChanges& changes) {
    if (!inner_->Commit(changes)) return false;
    if (flush_) flush_();
    return true;
}

}  // namespace platform
