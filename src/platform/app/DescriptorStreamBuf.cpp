/*
 * Gathers whatever a stream prints in a string and sends it to the descriptor only on a flush or
 * at destruction, so a whole answer goes out together.
 */
#include "platform/app/DescriptorStreamBuf.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

std::streambuf::int_type DescriptorStreamBuf::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    pending_.push_back(traits_type::to_char_type(c));
    return c;
}

std::streamsize DescriptorStreamBuf::xsputn(const char* s, std::streamsize n) {
    pending_.append(s, static_cast<size_t>(n));
    return n;
}

int DescriptorStreamBuf::sync() {
    const bool ok = WriteAll(pending_.data(), pending_.size());
    pending_.clear();
    return ok ? 0 : -1;
}

bool DescriptorStreamBuf::WriteAll(const char* s, size_t n) {
    // write may take only part of the data or be interrupted by a signal, so this continues with
    // the remainder.
    while (n > 0) {
        const ssize_t written = ::write(fd_, s, n);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        s += written;
        n -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace platform
