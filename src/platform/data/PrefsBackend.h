#pragma once
// Where PlayerPrefs keeps its values between runs. PlayerPrefs holds the
// values in memory; a backend only loads them once and commits batches.
#include <map>
#include <optional>
#include <string>

namespace platform {

enum class PrefType { Int, String };

struct PrefValue {
    PrefType type = PrefType::Int;
    int intValue = 0;
    std::string stringValue;

    static PrefValue Int(int v) { return {PrefType::Int, v, {}}; }
    static PrefValue String(std::string v) { return {PrefType::String, 0, std::move(v)}; }
    bool operator==(const PrefValue&) const = default;
};

using PrefMap = std::map<std::string, PrefValue>;

// One Save's worth of changes, applied all or nothing.
struct PrefsChanges {
    bool clearAll = false;                                  // DeleteAll, applied first
    std::map<std::string, std::optional<PrefValue>> keys;   // nullopt: deleted
    bool Empty() const { return !clearAll && keys.empty(); }
};

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    // Everything stored.
    virtual PrefMap LoadAll() = 0;
    // All the changes or none of them; false (nothing applied) on failure.
    virtual bool Commit(const PrefsChanges& changes) = 0;
    // For log lines: the file, or "memory".
    virtual std::string Describe() const = 0;
    // True when the stored progress was found damaged and set aside to
    // open this store empty.
    virtual bool StartedAfresh() const { return false; }
};

}  // namespace platform
