#pragma once
// Plain records to and from JSON text, through the fields each record
// declares once in `void Reflect(platform::Fields& f)`. This is how the game
// stores and receives JSON: it never sees a JSON library.
//
//   struct SignInDate { std::string dateVal; bool sign = false;
//       void Reflect(platform::Fields& f) { f.Field("dateVal", dateVal); f.Field("sign", sign); } };
//
// Supported fields: int, float, bool, std::string, Vector2, Vector3, Color,
// Rect, enums (as ints; a name is also read when the enum has EnumNames),
// nested records and std::vector of any of these. Object references, assets
// and events are not part of a record's JSON and are left out.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Fields.h"

namespace platform {

class JsonRecords {
public:
    // A JSON object with the record's fields in declaration order, without spaces.
    template <Reflectable T>
    static std::string ToJsonText(const T& record) {
        if constexpr (std::is_copy_constructible_v<T>) {
            T copy(record);  // Reflect is not const; walk a copy rather than cast the record
            return Write([&](Fields& f) { copy.Reflect(f); });
        } else {
            return Write([&](Fields& f) { const_cast<T&>(record).Reflect(f); });
        }
    }

    // Reads a JSON object into `record`. Fields absent from the text keep
    // their values; fields of the wrong type are skipped with a warning.
    // False (record untouched, warning logged) when the text is not a JSON object.
    template <Reflectable T>
    static bool FromJsonText(std::string_view text, T& record) {
        return Read(text, [&](Fields& f) { record.Reflect(f); });
    }

private:
    static std::string Write(const std::function<void(Fields&)>& reflect);
    static bool Read(std::string_view text, const std::function<void(Fields&)>& reflect);
};

}  // namespace platform
