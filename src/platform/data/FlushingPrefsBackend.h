#pragma once
// A preferences store whose commits are followed by a flush: the browser
// build keeps the store's file on browser storage, which learns of a change
// only when the page writes its files out. The flush runs after every commit
// that succeeded, so a Save that returned has been handed to the browser.
#include <functional>
#include <memory>

#include "platform/data/PrefsBackend.h"

namespace platform {

class FlushingPrefsBackend : public PrefsBackend {
public:
    FlushingPrefsBackend(std::unique_ptr<PrefsBackend> inner, std::function<void()> flush)
        : inner_(std::move(inner)), flush_(std::move(flush)) {}

    PrefMap LoadAll() override { return inner_->LoadAll(); }
    bool Commit(const PrefsChanges& changes) override;
    std::string Describe() const override { return inner_->Describe(); }
    bool StartedAfresh() const override { return inner_->StartedAfresh(); }

private:
    std::unique_ptr<PrefsBackend> inner_;
    std::function<void()> flush_;
};

}  // namespace platform
