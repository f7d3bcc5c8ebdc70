#pragma once
// The host of tests and headless runs: records the commands until they are
// taken (a long headless run must not keep every one it ever sent) and answers
// only when told to (AnswerVideo, AnswerChannel, Post) or, when configured,
// at once. Answers go through the bridge's queue like a real host's, so they
// reach the game at the start of the next frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HostBridge.h"

namespace platform {

class ScriptedHost final : public HostBackend {
public:
    void Call(const HostCommand& command) override;

    // The commands since the last call, oldest first; they are not kept.
    std::vector<HostCommand> TakeCommands();

    // A rewarded video that was asked for and not yet answered.
    bool HasPendingVideo() const { return pendingVideo_.has_value(); }
    // Answers the pending video: watched to the end (callMsg, or VideoRewarded
    // for the ads manager's own video) or closed early (callFail,
    // VideoRewardCanceled). False when none is pending.
    bool AnswerVideo(bool watched);
    // Every later video answered at once with `watched`; nullopt: wait to be told.
    void SetAutoVideo(std::optional<bool> watched) { autoVideo_ = watched; }
    std::optional<bool> autoVideo() const { return autoVideo_; }

    // Channel requests ("onChannelInfo") not yet answered; each answer
    // (callChannel(json)) serves the oldest. False when none is pending.
    int PendingChannelRequests() const { return pendingChannels_; }
    bool AnswerChannel(const std::string& json);
    void SetAutoChannel(std::optional<std::string> json) { autoChannel_ = std::move(json); }

    static bool IsVideoCommand(const std::string& method);

private:
    struct PendingVideo {
        bool adsManager = false;  // "ShowVideoReward" rather than the SDK's "ADShowVideo"
        std::string parameter;
    };
    void Answer(const PendingVideo& video, bool watched);

    std::vector<HostCommand> untaken_;
    std::optional<PendingVideo> pendingVideo_;
    std::optional<bool> autoVideo_;
    int pendingChannels_ = 0;
    std::optional<std::string> autoChannel_;
};

}  // namespace platform
