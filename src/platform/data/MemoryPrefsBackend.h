#pragma once
// The in-memory store for tests. Backends made over the same Storage see the
// same contents, so a test can close PlayerPrefs and "reopen" it.
#include <memory>

#include "platform/data/PrefsBackend.h"

namespace platform {

class MemoryPrefsBackend : public PrefsBackend {
public:
    struct Storage {
        PrefMap values;
        int commits = 0;           // successful commits so far
        bool failCommits = false;  // simulate a full disk
    };

    MemoryPrefsBackend();
    explicit MemoryPrefsBackend(std::shared_ptr<Storage> storage);

    PrefMap LoadAll() override;
    bool Commit(const PrefsChanges& changes) override;
    std::string Describe() const override { return "memory"; }

    const std::shared_ptr<Storage>& storage() const { return storage_; }

private:
    std::shared_ptr<Storage> storage_;
};

}  // namespace platform
