// Runs one scenario script (see README.md) against the real game binary:
//   scenario_runner CHICKSTYLE SCRIPT.txt
// The game runs headless in a fresh temporary folder (its data directory is
// a sub-folder), reading the script's commands; every answer is then checked
// against the script's expectations. Exit 0 when all hold. A script may be
// cut into parts by "#! restart": each part is a new run of the game on the
// same data directory, as a player closing and reopening it.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/ImageCodec.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Turns a script into steps with expectations, plays the steps through the game one part at a
// time, and then compares the answers. Parse builds the steps; main writes the commands of a part
// to a file, RunGame runs the game on it, and each output line is matched to a step by its
// position. Checking begins only after the last part has ended, so pictures and files are seen as
// the whole run left them. It goes through the script in order, because a value must be remembered
// before a later check can name it, also across a restart.
struct Expectation {
    int line = 0;
    std::string text;  // as written, for messages
    char kind = '<';   // '<' subset, '?' check, '=' remember
    // Filled only for '<' lines.
    Json subset;
    // A '?' line keeps its path or picture call in lhs and its operator in op. A '=' line uses op
    // for the name to remember and lhs for the path.
    std::string lhs, op;
    Json rhs;
    std::string rhsText;  // a value naming remembered values ($name) is read at check time
};

struct Step {
    int line = 0;
    std::string command;
    std::vector<Expectation> expectations;
    // Set when an expectation asks for "ok" to be false. It switches off the check that the
    // command succeeded, which otherwise applies even to a step without expectations.
    bool expectsFailure = false;
};

struct Script {
    std::vector<Step> steps;
    // The first run begins at step 0, and each restart adds the index of the step that follows it.
    // main appends the total as an end mark.
    std::vector<size_t> partStarts = {0};  // step index where each run of the game begins
    std::string assets;  // relative to the script's folder
    std::string seed = "1";
    bool verbose = false;  // every log line on the game's standard error (log.txt)
    // Files copied into the run folder before a part starts: (part, from, to).
    struct Copy {
        // Counted from 0, so a copy line placed after the first restart belongs to part 1.
        size_t part;
        std::string from, to;
    };
    std::vector<Copy> copies;
};

// Also strips a trailing carriage return, so scripts with Windows line ends read the same. A line
// of blanks becomes empty.
std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    size_t start = s.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : s.substr(start);
}

// Ends the runner at once, for a script or set-up that cannot be used. Expectations that do not
// hold go through report in main instead, so that one run can list them together.
[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "scenario: " << message << "\n";
    std::exit(1);
}

Script Parse(const fs::path& file) {
    std::ifstream in(file);
    if (!in) Fail("cannot read " + file.string());
    Script script;
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        // Counts blank lines and remarks too, so messages give the line number an editor shows.
        ++n;
        std::string line = Trim(raw);
        auto where = file.filename().string() + ":" + std::to_string(n) + ": ";
        // Must come before the test for '#', which would skip a directive as a plain remark.
        if (line.starts_with("#!")) {
            std::istringstream words(line.substr(2));
            std::string key, value;
            words >> key >> value;
            if (key == "assets") script.assets = value;
            else if (key == "seed") script.seed = value;
            else if (key == "restart") script.partStarts.push_back(script.steps.size());
            else if (key == "verbose") script.verbose = true;
            else if (key == "copy") {
                std::string to;
                words >> to;
                // Both stay inside their folders (the script's, the run's).
                if (value.empty() || to.empty() || value.find("..") != std::string::npos ||
                    to.find("..") != std::string::npos || value[0] == '/' || to[0] == '/')
                    Fail(where + "'#! copy FROM TO' wants two relative paths");
                script.copies.push_back({script.partStarts.size() - 1, value, to});
            } else Fail(where + "unknown directive " + key);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '>') {
            script.steps.push_back({n, Trim(line.substr(1)), {}, false});
            continue;
        }
        // An expectation belongs to the command before it, so there has to be one.
        if (script.steps.empty()) Fail(where + "an expectation before the first command");
        Expectation e;
        e.line = n;
        e.text = line;
        e.kind = line[0];
        std::string body = Trim(line.substr(1));
        if (e.kind == '<') {
            try {
                e.subset = Json::parse(body);
            } catch (const std::exception& ex) {
                Fail(where + "not JSON: " + ex.what());
            }
            // Only a literal false counts; a subset that does not mention "ok" still requires the
            // command to succeed.
            if (e.subset.contains("ok") && e.subset["ok"] == false) script.steps.back().expectsFailure = true;
        } else if (e.kind == '?') {
            std::istringstream words(body);
            // A picture check's arguments may hold blanks (a file name): up to its ')'.
            if (body.starts_with("variance(") || body.starts_with("share(")) {
                const size_t close = body.find(')');
                if (close == std::string::npos) Fail(where + "no ')' after " + body.substr(0, body.find('(')));
                e.lhs = body.substr(0, close + 1);
                // Reading goes on after the ')'. For "variance(a b.png) > 50" lhs is "variance(a
                // b.png)", op is ">" and the rest is 50.
                words.str(body.substr(close + 1));
                words >> e.op;
            } else {
                words >> e.lhs >> e.op;
            }
            std::string rest;
            // Takes the rest of the line whole, since a JSON value may hold blanks.
            std::getline(words, rest);
            e.rhsText = Trim(rest);
            try {
                // A value with a '$' cannot be read yet, because the name gets its value only
                // during checking. rhs stays null until ResolveValue does this then.
                if (e.rhsText.find('$') == std::string::npos) e.rhs = Json::parse(e.rhsText);
            } catch (const std::exception& ex) {
                Fail(where + "the value is not JSON: " + ex.what());
            }
            static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "contains", "!contains"};
            bool known = false;
            // Refusing unknown operators here lets Compare treat whatever is left at its end as
            // ">=".
            for (auto* o : ops) known = known || e.op == o;
            if (!known) Fail(where + "unknown operator " + e.op);
            if (e.lhs == "ok" && e.op == "==" && e.rhs == false) script.steps.back().expectsFailure = true;
        } else if (e.kind == '=') {
            std::istringstream words(body);
            // The name comes first on the line and is kept in op.
            words >> e.op >> e.lhs;  // = NAME PATH
            if (e.op.empty() || e.lhs.empty()) Fail(where + "'=' wants a name and a path");
        } else {
            Fail(where + "lines start with '>', '<', '?', '=', '#' or '#!'");
        }
        script.steps.back().expectations.push_back(std::move(e));
    }
    return script;
}

// `value` holds everything `subset` has (objects: every key; lists: the
// same length, element by element; numbers within 1e-4).
bool Contains(const Json& value, const Json& subset) {
    // Keys the subset does not name are ignored at each depth: {"a":{"b":1}} is held by
    // {"a":{"b":1,"c":2},"d":3}.
    if (subset.is_object()) {
        if (!value.is_object()) return false;
        for (auto it = subset.begin(); it != subset.end(); ++it)
            if (!value.contains(it.key()) || !Contains(value[it.key()], *it)) return false;
        return true;
    }
    if (subset.is_array()) {
        // Lists are stricter than objects: [1] is not held by [1,2], and the order counts.
        if (!value.is_array() || value.size() != subset.size()) return false;
        for (size_t i = 0; i < subset.size(); ++i)
            if (!Contains(value[i], subset[i])) return false;
        return true;
    }
    // Compares whole and fractional numbers alike, so 1 matches 1.0, and 0.5 matches 0.50005.
    if (subset.is_number() && value.is_number())
        return std::fabs(subset.get<double>() - value.get<double>()) <= 1e-4;
    return value == subset;
}

// "a.b[2].c" in the answer; nullopt when absent.
std::optional<Json> Lookup(const Json& root, const std::string& path) {
    // Walks down by pointer and copies only the value it ends on. "a.b[2].c" goes to key a, key b,
    // the third element and then key c.
    const Json* at = &root;
    size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        if (path[i] == '[') {
            size_t end = path.find(']', i);
            // An index into something that is not a list counts as absent, like a missing key or
            // an index past the end.
            if (end == std::string::npos || !at->is_array()) return std::nullopt;
            size_t index = std::stoul(path.substr(i + 1, end - i - 1));
            if (index >= at->size()) return std::nullopt;
            at = &(*at)[index];
            i = end + 1;
            continue;
        }
        // A key runs up to the next '.' or '[', or to the end of the path.
        size_t end = path.find_first_of(".[", i);
        std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (!at->is_object() || !at->contains(key)) return std::nullopt;
        at = &(*at)[key];
        i = end == std::string::npos ? path.size() : end;
    }
    return *at;
}

// Mean per-channel variance of a PNG's colour (0..255 scale); -1 if unreadable.
double Variance(const fs::path& png) {
    std::vector<uint8_t> bytes;
    if (!platform::ImageCodec::ReadFile(png.string(), bytes)) return -1;
    auto texture = platform::ImageCodec::Decode(bytes.data(), bytes.size());
    if (!texture) return -1;
    auto pixels = texture->GetPixels();
    if (pixels.empty()) return -1;
    // One pass collects the sums and the sums of squares, which is enough to work out the variance
    // of each channel afterwards.
    double sum[3] = {0, 0, 0}, sq[3] = {0, 0, 0};
    for (const auto& c : pixels) {
        const double v[3] = {c.r * 255.0, c.g * 255.0, c.b * 255.0};
        for (int k = 0; k < 3; ++k) {
            sum[k] += v[k];
            sq[k] += v[k] * v[k];
        }
    }
    const double n = static_cast<double>(pixels.size());
    double variance = 0;
    // Mean of the squares minus the square of the mean. A channel that is 0 in half of the pixels
    // and 255 in the other half gives 32512.5 - 16256.25 = 16256.25.
    for (int k = 0; k < 3; ++k) variance += sq[k] / n - (sum[k] / n) * (sum[k] / n);
    return variance / 3;
}

// share(FILE,#RRGGBB,TOL[,X,Y,W,H]): the percentage (0..100) of a PNG's
// pixels whose every channel lies within TOL of the colour, over the whole
// picture or the part X, Y, W, H (fractions of its size, from the top left).
// -1 if unreadable or malformed.
double ColourShare(const fs::path& dir, const std::string& args) {
    std::vector<std::string> parts;
    std::stringstream in(args);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(Trim(part));
    // Either the whole picture (three parts) or a region as well (seven). The colour is '#' and
    // six digits, hence seven characters.
    if ((parts.size() != 3 && parts.size() != 7) || parts[1].size() != 7 || parts[1][0] != '#') return -1;
    std::vector<uint8_t> bytes;
    if (!platform::ImageCodec::ReadFile((dir / parts[0]).string(), bytes)) return -1;
    auto texture = platform::ImageCodec::Decode(bytes.data(), bytes.size());
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return -1;
    // A number that cannot be read throws, and the catch below turns that into -1 like the other
    // malformed input.
    try {
        const long rgb = std::stol(parts[1].substr(1), nullptr, 16);
        // Red is the highest byte: #FF8000 gives 255, 128 and 0.
        const int want[3] = {static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255),
                             static_cast<int>(rgb & 255)};
        const int tol = std::stoi(parts[2]);
        double fx = 0, fy = 0, fw = 1, fh = 1;
        if (parts.size() == 7) fx = std::stod(parts[3]), fy = std::stod(parts[4]), fw = std::stod(parts[5]), fh = std::stod(parts[6]);
        const int w = texture->width(), h = texture->height();
        // Fractions become pixel columns, cut to the picture. With a width of 200, X 0.25 and W
        // 0.5 cover columns 50 to 149, as x1 is not included.
        const int x0 = std::clamp(static_cast<int>(fx * w), 0, w), x1 = std::clamp(static_cast<int>((fx + fw) * w), 0, w);
        // Rows are kept bottom up: the part's top is the picture's top.
        const int top0 = std::clamp(static_cast<int>(fy * h), 0, h), top1 = std::clamp(static_cast<int>((fy + fh) * h), 0, h);
        const auto pixels = texture->GetPixels32();
        long hits = 0, total = 0;
        for (int top = top0; top < top1; ++top)
            for (int x = x0; x < x1; ++x) {
                // Turns a row counted from the top into the stored one: in a picture 100 rows
                // high, top 0 reads row 99.
                const auto& c = pixels[static_cast<size_t>((h - 1 - top) * w + x)];
                const int got[3] = {c.r, c.g, c.b};
                bool near = true;
                for (int k = 0; k < 3; ++k) near = near && std::abs(got[k] - want[k]) <= tol;
                hits += near ? 1 : 0;
                ++total;
            }
        // A region without pixels gives -1 instead of dividing by zero, so it is reported rather
        // than taken as a share of 0.
        return total ? 100.0 * static_cast<double>(hits) / static_cast<double>(total) : -1;
    } catch (const std::exception&) {
        return -1;
    }
}


bool Compare(const Json& l, const std::string& op, const Json& r) {
    // For an object the number of keys must match too, as Contains alone would accept extra ones.
    // That covers the outermost object only; nested ones are still compared as subsets.
    if (op == "==") return Contains(l, r) && (!r.is_object() || l.size() == r.size());
    // The plain opposite of "==", with the same tolerance: 1 != 1.00005 does not hold.
    if (op == "!=") return !Compare(l, "==", r);
    if (op == "contains" || op == "!contains") {
        // A text is searched for a piece of text, an object for a key. A list needs one element
        // that holds the value, or a text element with the wanted text inside it. Other kinds
        // contain nothing, so "!contains" holds for them.
        bool has = false;
        if (l.is_string() && r.is_string()) has = l.get<std::string>().find(r.get<std::string>()) != std::string::npos;
        else if (l.is_object() && r.is_string()) has = l.contains(r.get<std::string>());
        else if (l.is_array())
            for (const auto& e : l)
                has = has || Contains(e, r) ||
                      (e.is_string() && r.is_string() && e.get<std::string>().find(r.get<std::string>()) != std::string::npos);
        return op == "contains" ? has : !has;
    }
    // Order is defined for numbers only; with anything else the check fails.
    if (!l.is_number() || !r.is_number()) return false;
    double a = l.get<double>(), b = r.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

// "$name" in a check's value becomes the remembered value: a text without its
// quotes (so it can sit inside a quoted text), anything else as JSON.
std::optional<Json> ResolveValue(const Expectation& e, const std::map<std::string, Json>& remembered,
                                 std::string& problem) {
    // Without a name to fill in, the value Parse has already read is used.
    if (e.rhsText.find('$') == std::string::npos) return e.rhs;
    std::string text;
    for (size_t i = 0; i < e.rhsText.size();) {
        if (e.rhsText[i] != '$') {
            text += e.rhsText[i++];
            continue;
        }
        size_t end = i + 1;
        // A name is made of letters, digits and underscores, so "$id-2" reads the name id and
        // leaves "-2" in place. The cast is needed because isalnum is not defined for negative
        // characters.
        while (end < e.rhsText.size() && (std::isalnum(static_cast<unsigned char>(e.rhsText[end])) || e.rhsText[end] == '_'))
            ++end;
        const std::string name = e.rhsText.substr(i + 1, end - i - 1);
        auto found = remembered.find(name);
        if (found == remembered.end()) {
            problem = "nothing remembered as $" + name;
            return std::nullopt;
        }
        const std::string dumped = found->second.dump();
        // dump() gives a text with quotes and escapes. Only the outer quotes are dropped, so a
        // quote or backslash inside it stays valid JSON. If id is the text ab, "user $id" becomes
        // "user ab", and a text on its own has to be written "$id" with quotes. A number 5 goes in
        // as 5.
        text += found->second.is_string() ? dumped.substr(1, dumped.size() - 2) : dumped;
        i = end;
    }
    try {
        return Json::parse(text);
    } catch (const std::exception& ex) {
        problem = "the value " + text + " is not JSON: " + ex.what();
        return std::nullopt;
    }
}

int RunGame(const std::string& exe, const std::vector<std::string>& args, const fs::path& dir,
            const std::string& part) {
    pid_t pid = fork();
    if (pid < 0) Fail("fork failed");
    // The child leaves only through _exit, so it does not flush output buffers copied from the
    // runner a second time.
    if (pid == 0) {
        // Comes before the files are opened, since their names are relative to the run folder.
        if (chdir(dir.c_str()) != 0) _exit(126);
        int out = open(("answers" + part + ".jsonl").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(("log" + part + ".txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0) _exit(126);
        // With an empty standard input the game cannot wait for the keyboard. Answers go to
        // standard output and the log to standard error, each to its own file.
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe.c_str()));
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when the game could not be started.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The shell's convention for a process ended by a signal: signal 9 gives 137, so a crash
    // differs from an ordinary exit with 0.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

std::string Tail(const fs::path& file, size_t lines) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string l; std::getline(in, l);) all.push_back(l);
    std::string out;
    // With 30 lines and a limit of 25 it starts at index 5. The size is compared first because the
    // unsigned subtraction would wrap around for a shorter file. A file that cannot be opened
    // gives an empty text.
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i) out += "    " + all[i] + "\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: scenario_runner CHICKSTYLE SCRIPT.txt");
    // Made absolute because the child changes its folder before it starts the game.
    const std::string exe = fs::absolute(argv[1]).string();
    const fs::path scriptFile = fs::absolute(argv[2]);
    Script script = Parse(scriptFile);
    if (script.steps.empty()) Fail("the script has no command");

    std::string pattern = (fs::temp_directory_path() / "chickstyle_scenario_XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so pattern holds the real folder
    // name afterwards.
    if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
    const fs::path dir = pattern;

    // One run of the game per part, all on the same data directory; part 1
    // keeps the plain file names, part k > 1 adds "_k".
    std::vector<std::optional<Json>> answers(script.steps.size());
    std::vector<std::string> exitProblems;
    std::string lastLog = "log.txt";
    size_t extraAnswers = 0;
    // The end mark lets each part be read as the range from its own start to the next one, the
    // last part included.
    script.partStarts.push_back(script.steps.size());
    for (size_t part = 0; part + 1 < script.partStarts.size(); ++part) {
        const size_t first = script.partStarts[part], last = script.partStarts[part + 1];
        const std::string suffix = part == 0 ? "" : "_" + std::to_string(part + 1);
        for (const auto& c : script.copies) {
            if (c.part != part) continue;
            std::error_code ec;
            fs::create_directories((dir / c.to).parent_path(), ec);
            // Overwrites, so a copy for a later part can replace a file that an earlier run of the
            // game left behind.
            fs::copy_file(scriptFile.parent_path() / c.from, dir / c.to, fs::copy_options::overwrite_existing, ec);
            if (ec) Fail("cannot copy " + c.from + " to " + c.to + ": " + ec.message());
        }
        {
            // The block closes the file, and so writes it out in full, before the game starts to
            // read it.
            std::ofstream commands(dir / ("commands" + suffix + ".txt"));
            for (size_t i = first; i < last; ++i) commands << script.steps[i].command << "\n";
        }
        // The data folder is the same for each part, which is what carries saved state over a
        // restart; the command file is the part's own.
        std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--seed", script.seed,
                                         "--script", (dir / ("commands" + suffix + ".txt")).string()};
        if (script.verbose) args.push_back("--verbose");
        if (!script.assets.empty()) {
            args.push_back("--assets");
            args.push_back((scriptFile.parent_path() / script.assets).string());
        }
        const int code = RunGame(exe, args, dir, suffix);
        // A bad exit is noted but does not stop the runner, so the answers given before it are
        // still checked. The part is named only when there are at least two, the end mark making
        // three entries.
        if (code != 0)
            exitProblems.push_back("the game exited with code " + std::to_string(code) +
                                   (script.partStarts.size() > 2 ? " in part " + std::to_string(part + 1) : ""));
        lastLog = "log" + suffix + ".txt";
        std::ifstream in(dir / ("answers" + suffix + ".jsonl"));
        // The first answer line belongs to the first command of this part, so the game has to
        // write exactly one line for each command.
        size_t i = first;
        for (std::string l; std::getline(in, l); ++i) {
            // Surplus lines are only counted, as storing them would overwrite the answers of the
            // next part or run past the end.
            if (i >= last) {
                ++extraAnswers;
                continue;
            }
            try {
                answers[i] = Json::parse(l);
            } catch (const std::exception&) {
                // Kept as an object without "ok", so a step meant to succeed is reported together
                // with the raw text.
                answers[i] = Json{{"unparsable", l}};
            }
        }
    }

    int failures = 0;
    auto report = [&](int line, const std::string& what) {
        ++failures;
        std::cerr << scriptFile.filename().string() << ":" << line << ": " << what << "\n";
    };
    // Shared by all parts, so a value read before a restart can be compared with one read after
    // it.
    std::map<std::string, Json> remembered;
    for (size_t i = 0; i < script.steps.size(); ++i) {
        const Step& s = script.steps[i];
        if (!answers[i]) {
            report(s.line, "no answer to \"" + s.command + "\" (the game stopped early)");
            continue;
        }
        const Json& a = *answers[i];
        const std::string shown = a.dump();
        // "ok" has to be there and be true; a missing one counts as failed.
        if (!s.expectsFailure && !(a.contains("ok") && a["ok"] == true))
            report(s.line, "\"" + s.command + "\" failed: " + shown);
        for (const auto& e : s.expectations) {
            if (e.kind == '<') {
                if (!Contains(a, e.subset)) report(e.line, "expected " + e.subset.dump() + " in " + shown);
                continue;
            }
            std::optional<Json> value;
            if (e.lhs.starts_with("share(") && e.lhs.back() == ')') {
                // Cuts off the six characters of "share(" and the closing bracket. The two
                // branches below do the same with their own lengths.
                double v = ColourShare(dir, e.lhs.substr(6, e.lhs.size() - 7));
                if (v < 0) {
                    report(e.line, "cannot read the picture or the colour of " + e.lhs);
                    continue;
                }
                value = v;
            } else if (e.lhs.starts_with("variance(") && e.lhs.back() == ')') {
                // The file name is taken relative to the run folder, where the game was started.
                double v = Variance(dir / e.lhs.substr(9, e.lhs.size() - 10));
                if (v < 0) {
                    report(e.line, "cannot read the picture " + e.lhs);
                    continue;
                }
                value = v;
            } else if (e.lhs.starts_with("text(") && e.lhs.back() == ')') {
                // Read as bytes, so line ends stay as the game wrote them, and the whole content
                // becomes one text to compare.
                std::ifstream in(dir / e.lhs.substr(5, e.lhs.size() - 6), std::ios::binary);
                if (!in) {
                    report(e.line, "cannot read the file " + e.lhs);
                    continue;
                }
                value = std::string(std::istreambuf_iterator<char>(in), {});
            } else {
                value = Lookup(a, e.lhs);
            }
            if (!value) {
                report(e.line, "no " + e.lhs + " in " + shown);
                continue;
            }
            if (e.kind == '=') {
                // Remembering a name again replaces its value for the checks further down.
                remembered[e.op] = *value;
                continue;
            }
            std::string problem;
            std::optional<Json> expected = ResolveValue(e, remembered, problem);
            if (!expected) {
                report(e.line, problem);
                continue;
            }
            // The expected value is added to the message only when it came from a remembered name;
            // otherwise the quoted line already shows it.
            if (!Compare(*value, e.op, *expected))
                report(e.line, e.text + " does not hold: " + e.lhs + " is " + value->dump() +
                                   (e.rhs == *expected ? "" : ", expected " + expected->dump()));
        }
    }
    if (extraAnswers) report(0, "more answers than commands");
    for (const auto& problem : exitProblems) report(0, problem);
    // A failed run keeps its folder, so its answers, logs and pictures can be looked at
    // afterwards.
    if (failures) {
        // The whole log is in the data folder's log file; the game's standard
        // error holds only warnings and errors (unless the run was verbose).
        const fs::path logFile = dir / "data" / "chickstyle.log";
        std::cerr << "run folder kept: " << dir.string() << "\nlast log lines:\n"
                  << Tail(fs::exists(logFile) ? logFile : dir / lastLog, 25);
        return 1;
    }
    std::error_code ec;
    // Only a run that held throughout is removed. An error while deleting is ignored and does not
    // change the result.
    fs::remove_all(dir, ec);
    std::cout << scriptFile.filename().string() << ": " << script.steps.size() << " commands, all expectations hold\n";
    return 0;
}
