#include "platform/web/WebPictureExporter.h"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {
namespace {

// The page's JavaScript, on a copy of the bytes (the WebAssembly heap may
// move before the browser reads a Blob made on a view of it). Each answers
// an error text, or null when the browser took the picture.
EM_JS(char*, cs_picture_download, (const unsigned char* bytes, int size, const char* name), {
    var error = null;
    try {
        var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: "image/png"});
        var url = URL.createObjectURL(blob);
        var a = document.createElement("a");
        a.href = url;
        a.download = UTF8ToString(name);
        a.style.display = "none";
        document.body.appendChild(a);
        a.click();
        document.body.removeChild(a);
        // The download has its own copy once it started; a minute is plenty.
        setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    } catch (e) {
        error = String(e);
    }
    if (error === null) return 0;
    var out = _malloc(lengthBytesUTF8(error) + 1);
    stringToUTF8(error, out, lengthBytesUTF8(error) + 1);
    return out;
});

EM_JS(int, cs_picture_can_share, (), {
    try {
        if (typeof navigator.share !== "function" || typeof navigator.canShare !== "function") return 0;
        return navigator.canShare({files: [new File([new Uint8Array(0)], "picture.png", {type: "image/png"})]}) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

EM_JS(char*, cs_picture_share, (const unsigned char* bytes, int size, const char* name), {
    var error = null;
    try {
        var file = new File([HEAPU8.slice(bytes, bytes + size)], UTF8ToString(name), {type: "image/png"});
        if (!navigator.canShare || !navigator.canShare({files: [file]})) throw new Error("the browser cannot share this picture");
        // The share sheet answers later; the player closing it is no failure.
        navigator.share({files: [file]}).catch(function (e) {
            if (e && e.name !== "AbortError") console.warn("Picture not shared: " + e);
        });
    } catch (e) {
        error = String(e && e.message ? e.message : e);
    }
    if (error === null) return 0;
    var out = _malloc(lengthBytesUTF8(error) + 1);
    stringToUTF8(error, out, lengthBytesUTF8(error) + 1);
    return out;
});

bool ReadAll(const std::filesystem::path& file, std::vector<unsigned char>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

using PageCall = char* (*)(const unsigned char*, int, const char*);

// Reads `png` and hands it to the page through `call`, as `fileName`.
PictureExportResult Hand(PageCall call, const std::filesystem::path& png, const std::string& fileName,
                         const std::string& where) {
    std::vector<unsigned char> bytes;
    if (!ReadAll(png, bytes)) return {false, {}, "cannot read " + png.string()};
    char* error = call(bytes.data(), static_cast<int>(bytes.size()), PictureExport::SafeFileName(fileName).c_str());
    if (!error) return {true, where, {}};
    PictureExportResult r{false, {}, error};
    std::free(error);
    return r;
}

}  // namespace

PictureExportResult WebPictureExporter::Save(const std::filesystem::path& png, const std::string& fileName) {
    return Hand(&cs_picture_download, png, fileName, kWhere);
}

bool WebPictureExporter::CanShare() const { return cs_picture_can_share() != 0; }

PictureExportResult WebPictureExporter::Share(const std::filesystem::path& png, const std::string& fileName) {
    return Hand(&cs_picture_share, png, fileName, {});
}

}  // namespace platform
