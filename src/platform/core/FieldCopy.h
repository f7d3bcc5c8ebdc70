#pragma once
// Copies what a component or record declares in its Reflect from one object
// to another of the same type: the fields scene data can set, and nothing
// else, so that a copy constructor which must leave run-time state behind
// need not list those fields a second time. Fields are matched by their path
// (record and list names, element positions); a field that only the source
// reports (a read-only report for the driver) is left alone, lists take the
// source's length, a record held by shared_ptr gets a copy of its own,
// references and assets point where the source's do.
#include <functional>

#include "platform/core/Fields.h"

namespace platform {

class FieldCopy {
public:
    template <class T>
    static void Copy(const T& from, T& to) {
        // The source is walked by a writer only: Reflect reads its fields.
        T& source = const_cast<T&>(from);
        Between([&source](Fields& f) { source.T::Reflect(f); }, [&to](Fields& f) { to.T::Reflect(f); });
    }

private:
    static void Between(const std::function<void(Fields&)>& from, const std::function<void(Fields&)>& to);
};

}  // namespace platform
