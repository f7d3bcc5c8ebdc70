// Runs a fuzz target without libFuzzer, so that its committed corpus is a
// plain test under any compiler: every file of the corpus folder, then a
// fixed number of inputs mutated from them with a fixed seed. The same seed
// always gives the same inputs; a failing one is written out for replay.
//
//   replay_<target> CORPUS_DIR [--mutations N] [--seed S] [--max-size BYTES]
//   replay_<target> FILE...          (replays just those inputs)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

Bytes ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pieces that the parsers treat specially, so that mutations reach past the
// first check of each format.
const std::vector<std::string>& Tokens() {
    static const std::vector<std::string> tokens = {
        ",", ":", "|", "-", " ", "T", ".", "0", "9", "2147483648", "-2147483649", "99999999999999999999",
        "{", "}", "[", "]", "\"", "\\u0000", "\\ud800", "null", "true", "false", "1e999", "-0", "\"@", "#",
        "\"name\"", "\"type\"", "\"children\"", "\"components\"", "\"prefab\"", "\"overrides\"", "\xff",
        "\xe4\xbd\xa0", "\r\n", "2024-02-29", "23:59:59", "9999-12-31 23:59:59", "0001-01-01"};
    return tokens;
}

class Mutator {
public:
    Mutator(uint32_t seed, size_t maxSize) : rng_(seed), maxSize_(maxSize) {}

    Bytes Mutate(const std::vector<Bytes>& corpus) {
        Bytes b = corpus.empty() ? Bytes{} : corpus[Pick(corpus.size())];
        const int steps = 1 + static_cast<int>(Pick(4));
        for (int i = 0; i < steps; ++i) Step(b, corpus);
        if (b.size() > maxSize_) b.resize(maxSize_);
        return b;
    }

private:
    size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    uint8_t Byte() { return static_cast<uint8_t>(Pick(256)); }

    void Step(Bytes& b, const std::vector<Bytes>& corpus) {
        const size_t at = Pick(b.size() + 1);
        switch (Pick(8)) {
        case 0:  // flip a bit
            if (!b.empty()) b[Pick(b.size())] ^= static_cast<uint8_t>(1u << Pick(8));
            break;
        case 1:  // a random byte
            if (!b.empty()) b[Pick(b.size())] = Byte();
            break;
        case 2:  // insert random bytes
            for (size_t n = 1 + Pick(4); n > 0; --n) b.insert(b.begin() + static_cast<long>(at), Byte());
            break;
        case 3: {  // erase a range
            if (b.empty()) break;
            const size_t from = Pick(b.size());
            const size_t n = 1 + Pick(std::min<size_t>(16, b.size() - from));
            b.erase(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n));
            break;
        }
        case 4: {  // duplicate a range
            if (b.empty()) break;
            const size_t from = Pick(b.size());
            const size_t n = 1 + Pick(std::min<size_t>(32, b.size() - from));
            Bytes piece(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n));
            b.insert(b.begin() + static_cast<long>(Pick(b.size() + 1)), piece.begin(), piece.end());
            break;
        }
        case 5: case 6: {  // insert or overwrite with a token
            const std::string& t = Tokens()[Pick(Tokens().size())];
            if (Pick(2) == 0 || at + t.size() > b.size()) {
                b.insert(b.begin() + static_cast<long>(at), t.begin(), t.end());
            } else {
                std::copy(t.begin(), t.end(), b.begin() + static_cast<long>(at));
            }
            break;
        }
        default: {  // splice in part of another input
            if (corpus.empty()) break;
            const Bytes& other = corpus[Pick(corpus.size())];
            if (other.empty()) break;
            const size_t from = Pick(other.size());
            const size_t n = 1 + Pick(other.size() - from);
            b.insert(b.begin() + static_cast<long>(at), other.begin() + static_cast<long>(from),
                     other.begin() + static_cast<long>(from + n));
            break;
        }
        }
    }

    std::mt19937 rng_;
    size_t maxSize_;
};

// Written before each mutated input runs, so that a crash leaves it behind.
void Keep(const Bytes& input, const fs::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

int Usage(const char* self) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR [--mutations N] [--seed S] [--max-size BYTES] | %s FILE...\n", self,
                 self);
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    if (argc < 2) return Usage(argv[0]);

    long mutations = 0;
    uint32_t seed = 1;
    size_t maxSize = 4096;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--mutations" || arg == "--seed" || arg == "--max-size") && i + 1 < argc) {
            const long v = std::strtol(argv[++i], nullptr, 10);
            if (arg == "--mutations") mutations = v;
            else if (arg == "--seed") seed = static_cast<uint32_t>(v);
            else maxSize = static_cast<size_t>(v);
        } else if (fs::is_directory(arg)) {
            std::vector<fs::path> files;
            for (const auto& e : fs::directory_iterator(arg))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else if (fs::is_regular_file(arg)) {
            inputs.emplace_back(arg);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", arg.c_str());
            return Usage(argv[0]);
        }
    }

    std::vector<Bytes> corpus;
    for (const fs::path& file : inputs) {
        corpus.push_back(ReadFile(file));
        LLVMFuzzerTestOneInput(corpus.back().data(), corpus.back().size());
    }

    // Named after the target and seed: tests of several targets run at once.
    const fs::path kept = fs::temp_directory_path() / (fs::path(argv[0]).filename().string() + "-seed" +
                                                       std::to_string(seed) + "-input.bin");
    if (mutations > 0) std::fprintf(stderr, "a mutated input that fails is left in %s\n", kept.c_str());
    Mutator mutator(seed, maxSize);
    for (long i = 0; i < mutations; ++i) {
        const Bytes input = mutator.Mutate(corpus);
        Keep(input, kept);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::error_code ec;
    fs::remove(kept, ec);
    std::printf("replayed %zu corpus inputs and %ld mutations (seed %u): all clean\n", corpus.size(), mutations,
                seed);
    return 0;
}
