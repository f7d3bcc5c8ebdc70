/*
 * Lets a script play the game through lines of text. Execute splits a line into words, finds the
 * handler in a table and returns one JSON answer; Run does this for each line of a stream. A
 * handler reads and checks its arguments before it touches the game, so a mistyped command changes
 * nothing. It fails by throwing, which Execute turns into an error answer, and the script goes on.
 * Frames run only when a handler asks for them, so the game stands still between commands. The
 * flag `quit_` stops both the frames and the reading.
 */
#include "platform/app/Driver.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "platform/app/FieldDump.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessMemory.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/data/Clock.h"
#include "platform/data/DateTime.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptedHost.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// A command's failure: answered as {"ok":false,"error":...}.
// Keeps its text as a string: a command may hold a NUL byte, and the answer
// must quote all of it rather than stop there as a C string would.
struct CommandError : std::exception {
    explicit CommandError(std::string text) : message(std::move(text)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

// One provider for the whole process, shared by every Driver. It is empty until SetStateProvider
// is called, and the state command allows for that.
std::function<std::string()>& StateProvider() {
    static std::function<std::string()> provider;
    return provider;
}

// Meant for error messages only. Quotes and control characters inside `s` stay as they are, since
// the whole message is escaped when the answer is dumped as JSON.
std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

float ParseNumber(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        float v = std::stof(word, &used);
        // stof stops at the first character it cannot use, so the length is compared: "12px" uses
        // 2 of 4 characters and is refused. "nan" and "inf" parse but are not finite. An overflow
        // such as "1e99" throws and ends in the same error, so callers need only check their own
        // range.
        if (used == word.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    throw CommandError(std::string(what) + " should be a number, not " + Quote(word));
}

int ParseInt(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        long v = std::stol(word, &used);
        // The range is tested because long can be wider than int: 3000000000 may parse but does
        // not fit. "3.5" is refused because parsing stops at the point, after 1 of 3 characters.
        if (used == word.size() && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    } catch (const std::exception&) {
    }
    throw CommandError(std::string(what) + " should be a whole number, not " + Quote(word));
}

ScriptedHost& Scripted() {
    // The cast also gives null when no backend is set, so that case gets the same error.
    auto* host = dynamic_cast<ScriptedHost*>(HostBridge::Backend());
    if (!host) throw CommandError("the host is not the scripted host (headless runs use it)");
    return *host;
}

Json::Value RectJson(const Rect& r) {
    Json::Value j = Json::Value::object();
    j["x"] = r.x;
    j["y"] = r.y;
    j["width"] = r.width;
    j["height"] = r.height;
    return j;
}

// A fingerprint of a picture's bytes (FNV-1a, eight bytes a step), so that
// a script can tell whether a painted picture is back to what it was.
std::string ContentHash(const Texture2D& t) {
    uint64_t h = 1469598103934665603ull;
    const uint8_t* p = t.bytes();
    const size_t n = t.byteSize();
    size_t i = 0;
    // Whole eight-byte words first, then the rest byte by byte: 20 bytes make two words and four
    // single steps. memcpy allows `p + i` to have any alignment. The words are read in the
    // machine's byte order, so compare hashes only between runs on the same kind of machine.
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    // Mixes in the size, so that a 2 x 8 and a 4 x 4 picture with equal bytes differ. The shift
    // binds tighter than the exclusive or, which puts the width in the upper half and the height
    // in the lower.
    h = (h ^ static_cast<uint64_t>(t.width()) << 32 ^ static_cast<uint64_t>(t.height())) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The main picture of each material slot of a renderer.
Json::Value PicturesJson(const Renderer& renderer) {
    Json::Value list = Json::Value::array();
    for (const auto& material : renderer.sharedMaterials) {
        Json::Value entry = Json::Value::object();
        auto picture = material ? std::dynamic_pointer_cast<Texture2D>(material->mainTexture()) : nullptr;
        if (picture) {
            entry["name"] = picture->name;
            entry["width"] = picture->width();
            entry["height"] = picture->height();
            entry["hash"] = ContentHash(*picture);
        }
        // A slot without a material or without a Texture2D still adds an empty object, so the
        // position in the list stays the slot number.
        list.push_back(std::move(entry));
    }
    return list;
}

// Describes an object and `depth` levels below it. With depth 1 the children are listed, and a
// child with children of its own shows only their number.
Json::Value TreeOf(const GameObject* go, int depth) {
    Json::Value node = Json::Value::object();
    node["name"] = go->name;
    node["active"] = go->activeSelf();
    const int n = go->transform()->childCount();
    if (n == 0) return node;
    // A cut-off branch carries "childCount" in place of "children", so a script can tell it from a
    // leaf, which has neither.
    if (depth <= 0) {
        node["childCount"] = n;
        return node;
    }
    Json::Value children = Json::Value::array();
    for (int i = 0; i < n; ++i) children.push_back(TreeOf(go->transform()->GetChild(i)->gameObject(), depth - 1));
    node["children"] = std::move(children);
    return node;
}

}  // namespace

// The words of one command line.
class Driver::Words {
public:
    // Only a view is kept, so the text of the line must outlive this object.
    explicit Words(std::string_view line) : line_(line) {}

    bool AtEnd() {
        SkipBlanks();
        return pos_ >= line_.size();
    }
    std::string Next(const char* what) {
        if (AtEnd()) throw CommandError(std::string("missing ") + what);
        // A quote has a meaning only at the start of a word: ab"c is an ordinary word of four
        // characters, while "a b" in quotes is one word with a blank in it.
        if (line_[pos_] == '"') return QuotedWord();
        size_t start = pos_;
        while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
        return std::string(line_.substr(start, pos_ - start));
    }
    std::optional<std::string> Optional() {
        if (AtEnd()) return std::nullopt;
        return Next("");
    }
    // The rest of the line as written (or one quoted word).
    std::string Rest(const char* what) {
        if (AtEnd()) throw CommandError(std::string("missing ") + what);
        if (line_[pos_] == '"') {
            std::string word = QuotedWord();
            // Nothing may follow a quoted word here, or the text after it would be lost silently.
            End();
            return word;
        }
        // Blanks inside the text are kept and those at its end dropped, including the carriage
        // return of a script with Windows line ends. Text that needs blanks at its ends has to be
        // quoted.
        std::string_view rest = line_.substr(pos_);
        while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
        pos_ = line_.size();
        return std::string(rest);
    }
    // "X Y" in logical screen pixels.
    Vector2 Point() {
        // Both words are fetched before either is parsed, so "press a" complains about the missing
        // y and not about the a.
        std::string x = Next("x");
        std::string y = Next("y");
        return {ParseNumber(x, "x"), ParseNumber(y, "y")};
    }
    void End() {
        if (!AtEnd()) throw CommandError("unexpected " + Quote(line_.substr(pos_)));
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipBlanks() {
        while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
    }
    std::string QuotedWord() {
        // A JSON string: find its closing quote, honouring escapes.
        size_t end = pos_ + 1;
        while (end < line_.size() && line_[end] != '"') end += line_[end] == '\\' ? 2 : 1;
        // An escape moves `end` by two, so the quote in \" does not close the word. A backslash as
        // the last character takes `end` one past the size, hence the comparison with >=.
        if (end >= line_.size()) throw CommandError("unterminated quoted word");
        // The piece includes both quotes, because the JSON parser needs a complete string literal.
        // It also resolves the escapes, so \n in a quoted word becomes a line break.
        auto parsed = Json::Parse(line_.substr(pos_, end + 1 - pos_), "driver word");
        if (!parsed || !parsed->is_string()) throw CommandError("bad quoted word");
        pos_ = end + 1;
        return parsed->get<std::string>();
    }
    std::string_view line_;
    size_t pos_ = 0;
};

Driver::Driver(FrameStep step) : step_(std::move(step)) {
    // Without a step of its own the driver advances the main loop by a fixed time per frame, which
    // makes game time depend on the commands and not on the speed of the machine.
    if (!step_) step_ = [] { MainLoop::Tick(kFrameSeconds); };
}

void Driver::SetStateProvider(std::function<std::string()> provider) { StateProvider() = std::move(provider); }

const std::map<std::string, std::pair<Driver::Handler, const char*>, std::less<>>& Driver::Commands() {
    // The single place to add a command: the key is the first word of a line, and the text beside
    // the handler is what the help command and --help print. The map is sorted, so both list the
    // commands alphabetically. Lookups take the name as written, upper and lower case being
    // different.
    static const std::map<std::string, std::pair<Handler, const char*>, std::less<>> table = {
        {"scene", {&Driver::Scene, "scene"}},
        {"load", {&Driver::Load, "load NAME"}},
        {"wait", {&Driver::Wait, "wait SECONDS"}},
        {"frames", {&Driver::FramesCommand, "frames N"}},
        {"tap", {&Driver::Tap, "tap PATH"}},
        {"press", {&Driver::Press, "press X Y"}},
        {"move", {&Driver::Move, "move X Y"}},
        {"release", {&Driver::Release, "release X Y"}},
        {"drag", {&Driver::Drag, "drag PATH X Y [STEPS]"}},
        {"wheel", {&Driver::Wheel, "wheel X Y DY [DX]"}},
        {"key", {&Driver::Key, "key back|enter"}},
        {"type", {&Driver::Type, "type TEXT"}},
        {"get", {&Driver::Get, "get PATH [COMPONENT]"}},
        {"tree", {&Driver::Tree, "tree [PATH] [DEPTH]"}},
        {"prefs", {&Driver::Prefs, "prefs | prefs set KEY int|string VALUE | prefs delete KEY"}},
        {"state", {&Driver::State, "state"}},
        {"host", {&Driver::Host,
                  "host | host video true|false | host auto true|false|off | host channel [JSON] | "
                  "host send OBJECT METHOD [TEXT]"}},
        {"log", {&Driver::Log, "log"}},
        {"memory", {&Driver::Memory, "memory"}},
        {"clock", {&Driver::ClockCommand, "clock set ISO-8601 | clock advance HOURS"}},
        {"screenshot", {&Driver::Screenshot, "screenshot FILE.png"}},
        {"help", {&Driver::Help, "help"}},
        {"quit", {&Driver::Quit, "quit"}},
    };
    return table;
}

std::vector<std::string> Driver::CommandList() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : Commands()) out.emplace_back(entry.second);
    return out;
}

// Runs one line and returns its answer as JSON. An empty result means that the line was blank or a
// comment and gets no answer at all.
std::string Driver::Execute(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return {};
    // AtEnd has just found a character that is not blank, so the search finds one too and substr
    // gets a valid position.
    std::string_view trimmed = line.substr(line.find_first_not_of(" \t"));
    if (trimmed.starts_with("#")) return {};
    Json::Value answer = Json::Value::object();
    answer["ok"] = true;
    try {
        std::string name = words.Next("command");
        auto it = Commands().find(name);
        if (it == Commands().end())
            throw CommandError("unknown command " + Quote(name) + " (\"help\" lists the commands)");
        (this->*(it->second.first))(words, answer);
    } catch (const CommandError& e) {
        // Starts a new object, so that fields the handler had already filled in do not appear
        // beside the error.
        answer = Json::Value::object();
        answer["ok"] = false;
        answer["error"] = e.message;
    } catch (const std::exception& e) {
        // Anything else that derives from std::exception comes from the game or a library. The
        // prefix tells it apart from a wrong command, and the driver keeps running.
        answer = Json::Value::object();
        answer["ok"] = false;
        answer["error"] = std::string("the game failed: ") + e.what();
    }
    return Json::Dump(answer);
}

int Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // The flag is tested before reading, so after a quit the remaining lines stay in the stream.
    while (!quit_ && std::getline(in, line)) {
        std::string answer = Execute(line);
        if (answer.empty()) continue;
        out << answer << '\n';
        // Sends each answer at once: a program that waits for it before writing its next command
        // would otherwise wait forever.
        out.flush();
    }
    // Failed commands do not change the result. A script has to look at "ok" in the answers.
    return 0;
}

// ---- time -----------------------------------------------------------------

void Driver::Frame() { step_(); }

// Every frame of the driver passes through here. A quit requested by the game stops the count
// after the frame in which it was made, and once `quit_` is set later calls run no frame, so an
// answer may report fewer frames than were asked for.
void Driver::Frames(int count) {
    for (int i = 0; i < count && !quit_; ++i) {
        Frame();
        if (Application::IsQuitRequested()) quit_ = true;
    }
}

void Driver::TimeAnswer(Json::Value& answer) const {
    answer["frame"] = Time::frameCount;
    answer["time"] = Time::timeAsDouble;
}

void Driver::Scene(Words& w, Json::Value& answer) {
    w.End();
    answer["scene"] = SceneManager::ActiveSceneName();
}

void Driver::Load(Words& w, Json::Value& answer) {
    std::string name = w.Next("scene name");
    w.End();
    // Checked first, so that a misspelt name is answered with the list of scenes and the current
    // scene stays loaded.
    if (SceneManager::BuildIndexOf(name) < 0) {
        std::string scenes;
        for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i)
            scenes += (i ? ", " : "") + SceneManager::SceneNameAt(i);
        throw CommandError("there is no scene " + Quote(name) + " in the build (" + scenes + ")");
    }
    // The scene is loaded within the command itself and no frame is run afterwards; use frames or
    // wait to let it go on.
    SceneManager::LoadSceneNow(name);
    answer["scene"] = SceneManager::ActiveSceneName();
}

void Driver::Wait(Words& w, Json::Value& answer) {
    float seconds = ParseNumber(w.Next("seconds"), "seconds");
    w.End();
    if (seconds < 0 || seconds > 36000) throw CommandError("seconds should be between 0 and 36000");
    // Whole frames until the time has passed, as MainLoop::RunFor counts them.
    const double end = Time::timeAsDouble + seconds - 1e-6;
    while (Time::timeAsDouble < end && !quit_) Frames(1);
    TimeAnswer(answer);
}

void Driver::FramesCommand(Words& w, Json::Value& answer) {
    int n = ParseInt(w.Next("frame count"), "frame count");
    w.End();
    // Ten hours at 60 frames a second, the same limit as the 36000 seconds of the wait command.
    if (n < 0 || n > 10 * 60 * 60 * 60) throw CommandError("frame count should be between 0 and 2160000");
    Frames(n);
    TimeAnswer(answer);
}

// ---- pointer --------------------------------------------------------------

GameObject* Driver::Resolve(const std::string& path) {
    // An empty path, which a quoted "" can produce, counts as not found without asking Find.
    GameObject* go = path.empty() ? nullptr : GameObject::Find(path);
    if (!go) throw CommandError("there is no object " + Quote(path));
    return go;
}

// Finds the object and the screen point where a touch would reach it, and fails where a player's
// finger would fail too: when it is hidden, has no place on the screen, or lies under something
// else. On success `point` is set for the caller to press.
GameObject* Driver::Tappable(const std::string& path, Vector2& point) {
    GameObject* go = Resolve(path);
    if (!go->activeInHierarchy()) throw CommandError(Quote(path) + " is hidden");
    if (!EventSystem::ScreenPointOf(go, point)) throw CommandError(Quote(path) + " has no place on the screen");
    GameObject* top = EventSystem::RaycastTop(point);
    if (!top)
        throw CommandError("nothing takes a touch at the centre of " + Quote(path) + " (" + std::to_string(point.x) +
                           ", " + std::to_string(point.y) + ")");
    // The touch may land on a part of the object, such as the label inside a button. Only a hit
    // outside its branch of the tree means that it is covered.
    if (!top->transform()->IsChildOf(go->transform()))
        throw CommandError(Quote(path) + " is covered by " + Quote(top->transform()->Path()));
    return go;
}

void Driver::Tap(Words& w, Json::Value& answer) {
    std::string path = w.Next("object path");
    w.End();
    Vector2 p;
    Tappable(path, p);
    Input::PointerDown(p);
    // Press and release get a frame each, so the game can react to the press before the release
    // arrives.
    Frames(1);
    Input::PointerUp(p);
    Frames(1);
    answer["x"] = p.x;
    answer["y"] = p.y;
    TimeAnswer(answer);
}


// Shared by press, move and release, each sending one event and running one frame. Press does not
// release by itself: a script builds its own gesture from the three, with waits in between for a
// long press.
void Driver::PointerCommand(Words& w, Json::Value& answer, void (*send)(Vector2)) {
    Vector2 p = w.Point();
    w.End();
    send(p);
    Frames(1);
    TimeAnswer(answer);
}

void Driver::Press(Words& w, Json::Value& answer) { PointerCommand(w, answer, &Input::PointerDown); }
void Driver::Move(Words& w, Json::Value& answer) { PointerCommand(w, answer, &Input::PointerMove); }
void Driver::Release(Words& w, Json::Value& answer) { PointerCommand(w, answer, &Input::PointerUp); }

void Driver::Drag(Words& w, Json::Value& answer) {
    std::string path = w.Next("object path");
    Vector2 to = w.Point();
    int steps = 10;
    if (auto s = w.Optional()) steps = ParseInt(*s, "steps");
    w.End();
    if (steps < 1 || steps > 10000) throw CommandError("steps should be between 1 and 10000");
    Vector2 from;
    // Only the start has to be touchable. The end is a plain point, so a drag may finish on empty
    // ground or on another object.
    Tappable(path, from);
    Input::PointerDown(from);
    Frames(1);
    // Starts at 1, since the press has already been made at `from`, and ends with t = 1, exactly
    // at `to`. From x = 0 to x = 100 in 10 steps the pointer goes to 10, 20 and so on up to 100.
    // With the frames for press and release that makes 12 frames.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Input::PointerMove(Vector2::Lerp(from, to, t));
        Frames(1);
    }
    Input::PointerUp(to);
    Frames(1);
    answer["from"] = Json::Value::array({from.x, from.y});
    answer["to"] = Json::Value::array({to.x, to.y});
    TimeAnswer(answer);
}

void Driver::Wheel(Words& w, Json::Value& answer) {
    Vector2 p = w.Point();
    float dy = ParseNumber(w.Next("wheel notches"), "wheel notches");
    float dx = 0;
    if (auto s = w.Optional()) dx = ParseNumber(*s, "sideways notches");
    w.End();
    if (std::fabs(dx) > 1000 || std::fabs(dy) > 1000) throw CommandError("wheel notches should be within -1000..1000");
    // The mouse goes there first, as a hand on the wheel keeps it where it is.
    Input::PointerMove(p);
    // The command line gives the vertical notches first, because the sideways ones are optional;
    // the vector has them in x, y order.
    Input::Wheel({dx, dy});
    Frames(1);
    TimeAnswer(answer);
}

void Driver::Key(Words& w, Json::Value& answer) {
    std::string key = w.Next("key name");
    w.End();
    // Enter reaches the focused text field as the window's Enter and keypad
    // Enter do: at once, before the frame.
    if (key == "back") Input::KeyDown(KeyCode::Escape);
    else if (key == "enter") EventSystem::Submit();
    else throw CommandError("unknown key " + Quote(key) + " (the driver knows \"back\" and \"enter\")");
    // Runs one frame for either key, so the answer comes after the game had a chance to react.
    Frames(1);
    TimeAnswer(answer);
}

void Driver::Type(Words& w, Json::Value& answer) {
    std::string text = w.Rest("text");
    // Refused without a focused field, as the text would have nowhere to go. Typing runs no frame,
    // so follow it with frames or wait before looking at anything the game updates in its frame.
    if (!EventSystem::focusedField()) throw CommandError("no text field has the focus (tap one first)");
    EventSystem::TypeText(text);
    answer["typed"] = text;
}

// ---- inspection -----------------------------------------------------------

void Driver::Get(Words& w, Json::Value& answer) {
    std::string path = w.Next("object path");
    std::optional<std::string> component = w.Optional();
    w.End();
    GameObject* go = Resolve(path);
    answer["path"] = go->transform()->Path();
    answer["name"] = go->name;
    answer["active"] = go->activeSelf();
    answer["activeInHierarchy"] = go->activeInHierarchy();
    answer["childCount"] = go->transform()->childCount();
    Json::Value types = Json::Value::array();
    // The values a script usually asks about, from the first component that has them.
    static const char* const kPicked[] = {"text", "interactable", "color", "sprite", "texture"};
    bool foundComponent = false;
    for (const auto& c : go->components()) {
        types.push_back(c->TypeName());
        // Dumped for every component, since both the short list of picked values and the full
        // "fields" draw on it.
        Json::Value fields = FieldDump::Of(*c);
        for (const char* key : kPicked) {
            // The first component that has a key decides: with two components that both have a
            // "color", the answer shows the one that comes first. The other can be read by naming
            // its type.
            if (answer.contains(key) || !fields.contains(key)) continue;
            const Json::Value& v = fields[key];
            const bool picture = std::string_view(key) == "sprite" || std::string_view(key) == "texture";
            if (picture && v.is_string()) {
                // Pictures by name ("coin"), and by path when they come from a file.
                const std::string& text = v.get_ref<const std::string&>();
                // A value of "ui/coin.png" gives "sprite": "coin" and "spritePath": "ui/coin.png".
                // A bare "coin" has no slash and gives only the name.
                answer[key] = std::filesystem::path(text).stem().string();
                if (text.find('/') != std::string::npos) answer[std::string(key) + "Path"] = text;
            } else {
                answer[key] = v;
            }
        }
        // Only the first component of the named type is reported. This comes after the loop over
        // the picked keys because `fields` is moved into the answer here and must not be read
        // afterwards.
        if (component && *component == c->TypeName() && !foundComponent) {
            foundComponent = true;
            fields["enabled"] = c->enabled();
            answer["fields"] = std::move(fields);
        }
    }
    answer["components"] = std::move(types);
    // What a source plays is not a field: whether it plays now, and how often it started.
    if (auto* source = go->GetComponent<AudioSource>()) {
        answer["playing"] = source->isPlaying();
        answer["playCount"] = source->playCount;
    }
    // Can be decided only after all components have been seen. The throw discards what was
    // gathered so far, so the script gets the error alone.
    if (component && !foundComponent) throw CommandError(Quote(path) + " has no " + *component + " component");
    if (auto* renderer = go->GetComponent<Renderer>()) answer["pictures"] = PicturesJson(*renderer);
    // UI objects answer with their rectangle on the screen, others with a single point. An object
    // without such a point has neither key.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        answer["rect"] = RectJson(rt->ScreenRect());
    } else {
        Vector2 p;
        if (EventSystem::ScreenPointOf(go, p)) answer["screen"] = Json::Value::array({p.x, p.y});
    }
}

void Driver::Tree(Words& w, Json::Value& answer) {
    std::optional<std::string> first = w.Optional();
    std::optional<std::string> second = w.Optional();
    w.End();
    int depth = 64;
    std::optional<std::string> path;
    // "tree 2" is a depth, "tree Canvas" a path.
    if (first && !second && !first->empty() && first->find_first_not_of("0123456789") == std::string::npos)
        depth = ParseInt(*first, "depth");
    else
        path = first;
    // With two words the first is always a path. An object whose name is all digits can therefore
    // be reached by adding a depth: "tree 2 64" shows the object called 2.
    if (second) depth = ParseInt(*second, "depth");
    if (depth < 0) throw CommandError("depth should not be negative");
    if (path) {
        answer["tree"] = TreeOf(Resolve(*path), depth);
        return;
    }
    answer["scene"] = SceneManager::ActiveSceneName();
    Json::Value roots = Json::Value::array();
    // Without a path the answer covers all roots, those of the active scene apart from the
    // persistent ones.
    for (GameObject* r : World::Get().activeScene().roots) roots.push_back(TreeOf(r, depth));
    answer["roots"] = std::move(roots);
    Json::Value persistent = Json::Value::array();
    for (GameObject* r : World::Get().persistentScene().roots) persistent.push_back(TreeOf(r, depth));
    answer["persistent"] = std::move(persistent);
}

void Driver::Prefs(Words& w, Json::Value& answer) {
    std::optional<std::string> verb = w.Optional();
    if (verb == "set") {
        std::string key = w.Next("key");
        std::string type = w.Next("type (int or string)");
        if (type == "int") {
            int v = ParseInt(w.Next("value"), "value");
            w.End();
            PlayerPrefs::SetInt(key, v);
        } else if (type == "string") {
            // The value may be left out to store an empty string. Otherwise it is the rest of the
            // line, blanks included.
            PlayerPrefs::SetString(key, w.AtEnd() ? std::string() : w.Rest("value"));
        } else {
            throw CommandError("the type is int or string, not " + Quote(type));
        }
        // Saved at once, so a change made by a script does not depend on a later save by the game.
        if (!PlayerPrefs::Save()) throw CommandError("the store could not be saved (see the log)");
    } else if (verb == "delete") {
        std::string key = w.Next("key");
        w.End();
        PlayerPrefs::DeleteKey(key);
        if (!PlayerPrefs::Save()) throw CommandError("the store could not be saved (see the log)");
    } else if (verb) {
        throw CommandError("prefs takes set or delete, not " + Quote(*verb));
    }
    // All forms of the command end here, so set and delete also answer with the complete list as
    // it stands after the change.
    Json::Value prefs = Json::Value::object();
    for (const auto& e : PlayerPrefs::Entries()) {
        if (e.value.type == PrefType::Int) prefs[e.key] = e.value.intValue;
        else prefs[e.key] = e.value.stringValue;
    }
    answer["prefs"] = std::move(prefs);
}

void Driver::State(Words& w, Json::Value& answer) {
    w.End();
    answer["scene"] = SceneManager::ActiveSceneName();
    // A game that sets no provider is not an error: the answer is ok, with an empty state.
    if (!StateProvider()) {
        answer["state"] = Json::Value::object();
        return;
    }
    std::string text = StateProvider()();
    auto json = Json::Parse(text, "game state");
    // Text that is not JSON, or is a list or a plain value, is refused, so a script can rely on
    // "state" being an object.
    if (!json || !json->is_object()) throw CommandError("the game's state provider gave no JSON object");
    answer["state"] = std::move(*json);
}

void Driver::Host(Words& w, Json::Value& answer) {
    std::optional<std::string> verb = w.Optional();
    // Fetched before the verb is looked at, so every form of the command needs the scripted host,
    // even send, which goes through HostBridge.
    ScriptedHost& host = Scripted();
    if (!verb) {
        Json::Value commands = Json::Value::array();
        for (const auto& c : host.TakeCommands()) {
            Json::Value j = Json::Value::object();
            j["method"] = c.method;
            // Left out when the call had no argument, which keeps that case apart from an empty
            // one.
            if (c.argument) j["arg"] = *c.argument;
            commands.push_back(std::move(j));
        }
        answer["commands"] = std::move(commands);
        answer["videoPending"] = host.HasPendingVideo();
        return;
    }
    if (*verb == "video") {
        std::string v = w.Next("true or false");
        w.End();
        if (v != "true" && v != "false") throw CommandError("host video takes true or false");
        // An answer is given only to a video that was asked for. A script that cannot know when
        // the game asks can set a standing answer with "host auto".
        if (!host.AnswerVideo(v == "true")) throw CommandError("no rewarded video is waiting for an answer");
        answer["answered"] = v == "true" ? "callMsg" : "callFail";
    } else if (*verb == "auto") {
        std::string v = w.Next("true, false or off");
        w.End();
        // Three settings: true and false answer coming videos by themselves, while off clears the
        // choice, so that "host video" has to answer again.
        if (v == "true") host.SetAutoVideo(true);
        else if (v == "false") host.SetAutoVideo(false);
        else if (v == "off") host.SetAutoVideo(std::nullopt);
        else throw CommandError("host auto takes true, false or off");
        answer["auto"] = v;
    } else if (*verb == "channel") {
        std::string json = w.AtEnd() ? std::string() : w.Rest("channel JSON");
        if (!host.AnswerChannel(json)) throw CommandError("no channel request is waiting for an answer");
    } else if (*verb == "send") {
        std::string object = w.Next("object name");
        std::string method = w.Next("method name");
        std::string text = w.AtEnd() ? std::string() : w.Rest("text");
        HostBridge::Post(object, method, text);
        // No frame runs here, so the count is the queue right after posting. Run a frame before
        // checking what the message did.
        answer["queued"] = HostBridge::PendingCount();
        // Posted either way, as a host would; a refused one is dropped with a log line.
        answer["accepted"] = HostBridge::Accepts(object, method);
    } else {
        throw CommandError("host takes video, auto, channel or send, not " + Quote(*verb));
    }
}

void Driver::Log(Words& w, Json::Value& answer) {
    w.End();
    Json::Value lines = Json::Value::array();
    // Takes the lines out of the log's buffer, so the next log command starts with what was logged
    // after this one.
    for (auto& l : Debug::TakeLines()) lines.push_back(std::move(l));
    answer["lines"] = std::move(lines);
}

void Driver::Memory(Words& w, Json::Value& answer) {
    w.End();
    const MemoryUse use = ProcessMemory::Now();
    answer["residentKiB"] = use.residentKiB;
    answer["heapKiB"] = use.heapKiB;
}

void Driver::ClockCommand(Words& w, Json::Value& answer) {
    std::string verb = w.Next("set or advance");
    if (verb == "set") {
        std::string text = w.Rest("date and time");
        auto when = DateTime::ParseIso8601(text);
        if (!when) throw CommandError("not a local date and time like 2024-05-01T09:30:00: " + Quote(text));
        Clock::SetNow(*when);
    } else if (verb == "advance") {
        // Any finite number passes, fractions included: 0.5 is half an hour. The command moves
        // Clock and runs no frame, so the game's frame time stays where it was.
        float hours = ParseNumber(w.Next("hours"), "hours");
        w.End();
        Clock::Advance(hours);
    } else {
        throw CommandError("clock takes set or advance, not " + Quote(verb));
    }
    answer["now"] = Clock::Now().ToString();
}

void Driver::Screenshot(Words& w, Json::Value& answer) {
    std::string file = w.Rest("file name");
    RenderBackend* backend = RenderBackend::Current();
    if (!backend) throw CommandError("there is no renderer");
    backend->SetTarget(nullptr);
    // Headless frames may not have been drawn, so the picture is brought up to date now. The
    // target is switched before this, because the saved picture and the size in the answer both
    // belong to the current target.
    backend->EnsureScreenCurrent();
    if (!backend->SaveScreenshot(file)) throw CommandError("could not write " + Quote(file) + " (see the log)");
    answer["file"] = file;
    answer["width"] = backend->targetWidth();
    answer["height"] = backend->targetHeight();
}

void Driver::Help(Words& w, Json::Value& answer) {
    w.End();
    Json::Value list = Json::Value::array();
    for (auto& c : CommandList()) list.push_back(c);
    answer["commands"] = std::move(list);
}

void Driver::Quit(Words& w, Json::Value&) {
    w.End();
    // Only sets the flag: this command still gets its answer, and Run then stops before reading
    // another line.
    quit_ = true;
}

}  // namespace platform
