#pragma once
// An output stream buffer that writes to a file descriptor: the driver's
// answers go to the standard output the program started with, after that
// descriptor was moved aside so that stray output reaches the log instead.
// (Portable: the GNU library's stdio_filebuf is not in every C++ library.)
#include <streambuf>
#include <string>

namespace platform {

class DescriptorStreamBuf : public std::streambuf {
public:
    explicit DescriptorStreamBuf(int fd) : fd_(fd) {}
    ~DescriptorStreamBuf() override { sync(); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool WriteAll(const char* s, size_t n);

    int fd_;
    std::string pending_;
};

}  // namespace platform
