/*
 * Keeps typed key-value settings in memory in front of a storage backend. Opening a store loads
 * its values into a map that answers the reads; writes change the map at once and are also
 * gathered as pending changes, which Save hands to the backend together. A Batch puts saves off
 * until the outermost one ends. All calls share one static state, and save problems queue there
 * until TakeTrouble collects them.
 */
#include "platform/data/PlayerPrefs.h"

#include <vector>

#include "platform/core/Debug.h"
#include "platform/data/DataDirectory.h"
#include "platform/data/MemoryPrefsBackend.h"
#include "platform/data/SqlitePrefsBackend.h"

namespace platform {
namespace {

struct PrefsState {
    std::unique_ptr<PrefsBackend> backend;
    PrefMap values;
    PrefsChanges pending;
    int batchDepth = 0;
    bool batchSaveAsked = false;
    // Saving fails (or the store is a stand-in in memory) and the player has
    // been told; a commit that lands clears it.
    bool failing = false;
    std::vector<PrefsTrouble> troubles;  // oldest first
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

// Lets calls work before a store is opened by creating an in-memory one. Values set there are not
// carried over by a later Open.
PrefsState& Ready() {
    auto& s = State();
    if (!s.backend) s.backend = std::make_unique<MemoryPrefsBackend>();
    return s;
}

void Set(const std::string& key, PrefValue value) {
    auto& s = Ready();
    // The copy comes first because the next line moves the value away.
    s.pending.keys[key] = value;
    s.values[key] = std::move(value);
}

// A key held with another type counts as absent, so GetInt on a stored string gives the default.
const PrefValue* Find(const std::string& key, PrefType type) {
    auto& s = Ready();
    auto it = s.values.find(key);
    return it != s.values.end() && it->second.type == type ? &it->second : nullptr;
}

void Report(PrefsState& s, PrefsTrouble trouble) { s.troubles.push_back(trouble); }

bool Commit(PrefsState& s) {
    if (s.pending.Empty()) return true;
    if (!s.backend->Commit(s.pending)) {
        Debug::LogError("PlayerPrefs: saving to " + s.backend->Describe() + " failed; " +
                        std::to_string(s.pending.keys.size()) + " changed keys kept for the next save");
        // Only the first failure in a row is reported: fail, fail, success, fail queues two
        // reports. The pending changes stay, so the next Save retries them with any newer ones.
        if (!s.failing) Report(s, PrefsTrouble::NotSaving);
        s.failing = true;
        return false;
    }
    s.pending = {};
    s.failing = false;
    return true;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, PrefValue::Int(value)); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const PrefValue* v = Find(key, PrefType::Int);
    return v ? v->intValue : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, PrefValue::String(value));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const PrefValue* v = Find(key, PrefType::String);
    return v ? v->stringValue : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Ready().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = Ready();
    s.values.erase(key);
    // The empty value records a deletion; merely dropping the pending entry would leave the
    // backend's copy in place.
    s.pending.keys[key] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
    auto& s = Ready();
    s.values.clear();
    // Earlier pending changes are dropped because the wipe covers them; keys set afterwards gather
    // beside the flag.
    s.pending = PrefsChanges{true, {}};
}

bool PlayerPrefs::Save() {
    auto& s = Ready();
    if (s.batchDepth == 0) return Commit(s);
    // Inside a batch true means only that the request was noted; a later failure shows up through
    // TakeTrouble.
    s.batchSaveAsked = true;
    return true;
}

PlayerPrefs::Batch::Batch() { ++Ready().batchDepth; }

PlayerPrefs::Batch::~Batch() {
    auto& s = Ready();
    if (s.batchDepth > 0) --s.batchDepth;  // 0 when the store was closed meanwhile
    // With two nested batches the inner one takes the depth from 2 to 1 and leaves the request for
    // the outer one.
    if (s.batchDepth > 0 || !s.batchSaveAsked) return;
    s.batchSaveAsked = false;
    Commit(s);
}

PrefsTrouble PlayerPrefs::TakeTrouble() {
    auto& s = Ready();
    if (s.troubles.empty()) return PrefsTrouble::None;
    const PrefsTrouble first = s.troubles.front();
    s.troubles.erase(s.troubles.begin());
    return first;
}

void PlayerPrefs::UseBackend(std::unique_ptr<PrefsBackend> backend) {
    // Commits the old store's changes and resets the state, including queued troubles, so the new
    // store's report has to come after it.
    Close();
    auto& s = State();
    s.backend = backend ? std::move(backend) : std::make_unique<MemoryPrefsBackend>();
    s.values = s.backend->LoadAll();
    if (s.backend->StartedAfresh()) Report(s, PrefsTrouble::StartedAfresh);
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Close();
    auto backend = SqlitePrefsBackend::Open(file);
    if (!backend) Debug::LogError("PlayerPrefs: using an in-memory store; progress will not be saved this run");
    if (backend)
        UseBackend(std::move(backend));
    else
        UseStandIn();
}

std::filesystem::path PlayerPrefs::DefaultFile() { return DataDirectory::Get() / "prefs.sqlite3"; }
void PlayerPrefs::OpenDefault() { Open(DefaultFile()); }
void PlayerPrefs::UseMemory() { UseBackend(std::make_unique<MemoryPrefsBackend>()); }

void PlayerPrefs::UseStandIn() {
    UseMemory();
    // Must follow UseMemory, which replaces the whole state and would clear the flag.
    State().failing = true;
    Report(State(), PrefsTrouble::NotSaving);
}

void PlayerPrefs::Close() {
    // Uses State rather than Ready so that closing an unopened store does not create one. The
    // state is dropped whatever the commit returns.
    if (State().backend) Commit(State());
    CloseWithoutSaving();
}

void PlayerPrefs::CloseWithoutSaving() { State() = PrefsState{}; }

std::vector<PrefEntry> PlayerPrefs::Entries() {
    std::vector<PrefEntry> out;
    for (const auto& [key, value] : Ready().values) out.push_back({key, value});
    return out;
}

bool PlayerPrefs::HasUnsavedChanges() { return !Ready().pending.Empty(); }
std::string PlayerPrefs::Describe() { return Ready().backend->Describe(); }

}  // namespace platform
