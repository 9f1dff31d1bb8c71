#pragma once
// Reading a stream of bytes in pieces, from a file the user names or from standard input, with
// every failure a value (a folder, a device, a read error such as EIO), never an exception.
// Unlike ReadRegularFile this reads any length and accepts a pipe: it is for input that is
// processed as it comes, not loaded whole.

#include <cstddef>
#include <string>

namespace chronel {

class InputStream {
public:
    // "-" is standard input; any other path must be a regular file or a FIFO (a pipe, as a
    // shell's process substitution gives): a folder, a device or a socket is refused. A FIFO
    // is opened when its writer opens it: the constructor waits for the writer.
    explicit InputStream(const std::string& path);
    ~InputStream();
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    // Up to size bytes into buffer; 0 at the end of the input or on a failure (see Problem).
    std::size_t Read(char* buffer, std::size_t size);

    // Empty while all is well; else what failed, "is a directory", "Input/output error".
    const std::string& Problem() const { return problem_; }

private:
    int fd_ = -1;
    bool owned_ = false;
    std::string problem_;
};

}  // namespace chronel
