#pragma once
// The automation driver: one text command per line in, one JSON object per
// command out ({"ok":true,...} or {"ok":false,"error":"..."}), flushed line
// by line so that a program can drive the game interactively. Virtual time
// passes only through `wait`, `frames`, the pointer commands and `key`; the
// commands before the first of them act before the first frame.
//
// Words are separated by blanks; a word may be a JSON string in double
// quotes ("Canvas/Name with blanks"). Blank lines and lines starting with
// '#' are skipped without an answer.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Json.h"

namespace platform {

class GameObject;

class Driver {
public:
    // Runs one frame of the game (the app's headless frame: the tick and
    // whatever the frame needs around it). Default: MainLoop::Tick(1/60).
    using FrameStep = std::function<void()>;
    explicit Driver(FrameStep step = nullptr);

    // The answer to one line (without a newline); empty for blank and
    // comment lines. Never throws: a failure is an {"ok":false} answer.
    std::string Execute(std::string_view line);
    // After `quit`.
    bool quitRequested() const { return quit_; }

    // Reads lines until the end of `in` or `quit`, writing and flushing one
    // answer line per command. Returns the process exit code (0).
    int Run(std::istream& in, std::ostream& out);

    // The game's state for `state`, as the text of a JSON object (the game
    // registers it; until then `state` answers an empty object). The game
    // can build the text with JsonRecords::ToJsonText.
    static void SetStateProvider(std::function<std::string()> provider);

    // Command names with their argument forms (`help`).
    static std::vector<std::string> CommandList();

    static constexpr float kFrameSeconds = 1.0f / 60.0f;

private:
    class Words;
    using Handler = void (Driver::*)(Words& words, Json::Value& answer);
    static const std::map<std::string, std::pair<Handler, const char*>, std::less<>>& Commands();

    void Frame();
    void Frames(int count);
    void TimeAnswer(Json::Value& answer) const;
    static GameObject* Resolve(const std::string& path);
    static GameObject* Tappable(const std::string& path, Vector2& point);

    void Scene(Words&, Json::Value&);
    void Load(Words&, Json::Value&);
    void Wait(Words&, Json::Value&);
    void FramesCommand(Words&, Json::Value&);
    void Tap(Words&, Json::Value&);
    void Press(Words&, Json::Value&);
    void Move(Words&, Json::Value&);
    void Release(Words&, Json::Value&);
    // press, move and release: the pointer goes to the point given, one frame passes.
    void PointerCommand(Words&, Json::Value&, void (*send)(Vector2));
    void Drag(Words&, Json::Value&);
    void Wheel(Words&, Json::Value&);
    void Key(Words&, Json::Value&);
    void Type(Words&, Json::Value&);
    void Get(Words&, Json::Value&);
    void Tree(Words&, Json::Value&);
    void Prefs(Words&, Json::Value&);
    void State(Words&, Json::Value&);
    void Host(Words&, Json::Value&);
    void Log(Words&, Json::Value&);
    void Memory(Words&, Json::Value&);
    void ClockCommand(Words&, Json::Value&);
    void Screenshot(Words&, Json::Value&);
    void Help(Words&, Json::Value&);
    void Quit(Words&, Json::Value&);

    FrameStep step_;
    bool quit_ = false;
};

}  // namespace platform
