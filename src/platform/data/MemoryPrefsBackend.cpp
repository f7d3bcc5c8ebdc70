/*
 * Applies commits directly to a Storage held by shared pointer, so the contents survive a backend
 * while another holder remains.
 */
#include "platform/data/MemoryPrefsBackend.h"

namespace platform {

MemoryPrefsBackend::MemoryPrefsBackend() : storage_(std::make_shared<Storage>()) {}

MemoryPrefsBackend::MemoryPrefsBackend(std::shared_ptr<Storage> storage)
    : storage_(storage ? std::move(storage) : std::make_shared<Storage>()) {}

PrefMap MemoryPrefsBackend::LoadAll() { return storage_->values; }

bool MemoryPrefsBackend::Commit(const PrefsChanges& changes) {
    if (storage_->failCommits) return false;
    // Clearing comes before the key loop, so keys set after a delete-all survive it.
    if (changes.clearAll) storage_->values.clear();
    for (const auto& [key, value] : changes.keys) {
        if (value)
            storage_->values[key] = *value;
        else
            storage_->values.erase(key);
    }
    ++storage_->commits;
    return true;
}

}  // namespace platform
