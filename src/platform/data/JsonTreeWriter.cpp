#include "platform/data/JsonTreeWriter.h"

namespace platform {

JsonTreeWriter::JsonTreeWriter() : root_(Json::Value::object()), stack_{&root_} {}

Json::Value& JsonTreeWriter::Slot(std::string_view name) {
    Json::Value& top = *stack_.back();
    return name.empty() ? top : top[std::string(name)];
}

bool JsonTreeWriter::BeginRecord(std::string_view name) {
    Json::Value& slot = Slot(name);
    slot = Json::Value::object();
    stack_.push_back(&slot);
    return true;
}

bool JsonTreeWriter::BeginList(std::string_view name, size_t&) {
    Json::Value& slot = Slot(name);
    slot = Json::Value::array();
    stack_.push_back(&slot);
    return true;
}

// The element is appended only now, so the pointers below it on the stack
// stay valid: nothing else is added to this array while it is being written.
void JsonTreeWriter::BeginElement(size_t) {
    Json::Value& list = *stack_.back();
    list.push_back(nullptr);
    stack_.push_back(&list.back());
}

}  // namespace platform
