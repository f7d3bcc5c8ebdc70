/*
 * Carries calls from C++ into the page's JavaScript and brings the answers back as C++ values.
 * Each public method makes one call to an EM_JS function above it, passing text as UTF-8 pointers
 * that the script copies before using. Storage state and flushing are read straight from Module;
 * the rest goes through Module.chickStyle.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/host/HostBridge.h"

namespace platform {
namespace {

// Every call reaches Module.chickStyle, the page's object, and does nothing
// when a part of it is missing (a page of someone else's that embeds game.js).
EM_JS(char*, cs_page_setting, (const char* name), {
    var page = Module.chickStyle || {};
    var value = (page.settings || {})[UTF8ToString(name)];
    if (value === undefined || value === null) value = "";
    var text = String(value);
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// A state that is unset or not in the table gives 0, which StorageState reports as "refused". The
// numbers must match the cases of its switch.
EM_JS(int, cs_page_storage_state, (), { return {kept: 1, memory: 2}[Module.storageState] || 0; });

EM_JS(void, cs_page_flush_storage, (), {
    if (Module.chickStyleFlush) Module.chickStyleFlush();
});

// The separate flag keeps a missing argument (null in the script) apart from an empty one (""),
// since both arrive here as an empty C string.
EM_JS(int, cs_page_offer_host_command, (const char* method, const char* argument, int hasArgument), {
    var page = Module.chickStyle;
    if (!page || !page.offerHostCommand) return 0;
    return page.offerHostCommand(UTF8ToString(method), hasArgument ? UTF8ToString(argument) : null) ? 1 : 0;
});

EM_JS(void, cs_page_text_field, (int shown, float x, float y, float w, float h), {
    var page = Module.chickStyle;
    if (page && page.showTextField) page.showTextField(!!shown, x, y, w, h);
});

EM_JS(void, cs_page_frame_cost, (double ms), {
    var page = Module.chickStyle;
    if (page && page.frameCost) page.frameCost(ms);
});

EM_JS(void, cs_page_mark, (const char* what), {
    var page = Module.chickStyle;
    if (page && page.mark) page.mark(UTF8ToString(what));
});

}  // namespace

std::string WebPage::Setting(const std::string& name) {
    // The script allocated this text with _malloc, so it is copied and then freed here. Values are
    // turned into strings first: a setting of false arrives as "false", not as empty.
    char* raw = cs_page_setting(name.c_str());
    std::string value = raw ? raw : "";
    std::free(raw);
    return value;
}

std::string WebPage::StorageState() {
    switch (cs_page_storage_state()) {
        case 1: return "kept";
        case 2: return "memory";
        default: return "refused";
    }
}
void WebPage::FlushStorage() { cs_page_flush_storage(); }

bool WebPage::OfferHostCommand(const HostCommand& command) {
    return cs_page_offer_host_command(command.method.c_str(), command.argument ? command.argument->c_str() : "",
                                      command.argument ? 1 : 0) != 0;
}

void WebPage::ShowTextField(bool shown, const Rect& r) { cs_page_text_field(shown ? 1 : 0, r.x, r.y, r.width, r.height); }
void WebPage::FrameCost(double milliseconds) { cs_page_frame_cost(milliseconds); }
void WebPage::Mark(const std::string& what) { cs_page_mark(what.c_str()); }

}  // namespace platform
