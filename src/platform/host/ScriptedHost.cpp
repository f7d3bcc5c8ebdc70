/*
 * Records each command, then either answers it at once from the auto settings or remembers it
 * until AnswerVideo or AnswerChannel is called. Both routes end in HostBridge::Post, so even an
 * automatic answer waits in the queue. Videos have a single pending slot, whereas channel requests
 * are counted.
 */
#include "platform/host/ScriptedHost.h"

namespace platform {

bool ScriptedHost::IsVideoCommand(const std::string& method) {
    return method == "ADShowVideo" || method == "TestADShowVideo" || method == "ShowVideoReward";
}

void ScriptedHost::Call(const HostCommand& command) {
    untaken_.push_back(command);
    if (IsVideoCommand(command.method)) {
        // A missing argument becomes an empty parameter, which Answer later replaces with
        // "watched" when the video is rewarded.
        PendingVideo video{command.method == "ShowVideoReward", command.argument.value_or("")};
        if (autoVideo_) Answer(video, *autoVideo_);
        else pendingVideo_ = video;  // a new request replaces an unanswered one, as the SDK's handler does
    } else if (command.method == "onChannelInfo") {
        if (autoChannel_) HostBridge::Post(HostBridge::receiverObject, "callChannel", *autoChannel_);
        else ++pendingChannels_;
    }
}

std::vector<HostCommand> ScriptedHost::TakeCommands() {
    std::vector<HostCommand> out;
    out.swap(untaken_);
    return out;
}

void ScriptedHost::Answer(const PendingVideo& video, bool watched) {
    if (video.adsManager) {
        // Posts no argument, so the ads manager's method receives an empty string and the video's
        // parameter is not passed on.
        HostBridge::Post(HostBridge::adsManagerObject, watched ? "VideoRewarded" : "VideoRewardCanceled");
    } else if (watched) {
        // The receiver only rewards a non-empty answer.
        HostBridge::Post(HostBridge::receiverObject, "callMsg", video.parameter.empty() ? "watched" : video.parameter);
    } else {
        HostBridge::Post(HostBridge::receiverObject, "callFail", "closed before the end");
    }
}

bool ScriptedHost::AnswerVideo(bool watched) {
    if (!pendingVideo_) return false;
    // Copied out because the reset on the next line destroys the stored value.
    PendingVideo video = *pendingVideo_;
    pendingVideo_.reset();
    Answer(video, watched);
    return true;
}

bool ScriptedHost::AnswerChannel(const std::string& json) {
    if (pendingChannels_ == 0) return false;
    --pendingChannels_;
    HostBridge::Post(HostBridge::receiverObject, "callChannel", json);
    return true;
}

}  // namespace platform
