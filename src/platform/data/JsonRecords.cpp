/*
 * Runs a record's field walk against a JSON writer or reader, so one reflect callback serves both
 * directions and the walker lives only for that call.
 */
#include "platform/data/JsonRecords.h"

#include "platform/core/Debug.h"
#include "platform/data/Json.h"
#include "platform/data/JsonRecordsReader.h"
#include "platform/data/JsonRecordsWriter.h"

namespace platform {

std::string JsonRecords::Write(const std::function<void(Fields&)>& reflect) {
    JsonRecordsWriter writer;
    reflect(writer);
    return Json::Dump(writer.result());
}

bool JsonRecords::Read(std::string_view text, const std::function<void(Fields&)>& reflect) {
    auto root = Json::Parse(text, "record");
    if (!root) return false;
    // Checked before the walk starts, so text such as [1,2] returns false without reflect ever
    // running.
    if (!root->is_object()) {
        Debug::LogWarning(std::string("JsonRecords: record text is ") + root->type_name() + ", not an object; ignored");
        return false;
    }
    JsonRecordsReader reader(*root, "record");
    reflect(reader);
    return true;
}

}  // namespace platform
