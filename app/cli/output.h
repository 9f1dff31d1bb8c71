#pragma once
// Standard output through one growing buffer, written out in large pieces: a century of days
// is millions of small appends.

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/core/standard_output.h"

namespace chronel {

class Output {
public:
    // With no file, everything stays in the buffer (for tests and callers that want the text).
    // With a program name, a failed write ends the program at once with a message
    // (StandardOutputFailed); without, Flush reports it.
    explicit Output(std::FILE* file = nullptr, const char* program = nullptr) : m_file(file), m_program(program) {}
    ~Output() { Flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::string& Buffer() { return m_buffer; }
    // Writes the buffer out once it is large; call after each record.
    void MaybeFlush() {
        if (m_file && m_buffer.size() >= kFlushSize) Flush();
    }
    // Writes everything; false when the stream failed (a closed pipe, a full disk).
    bool Flush();

private:
    static constexpr std::size_t kFlushSize = 1 << 20;  // bytes
    std::FILE* m_file;
    const char* m_program;
    std::string m_buffer;
    bool m_failed = false;
};

inline bool Output::Flush() {
    if (!m_file) return true;
    errno = 0;
    if (!m_buffer.empty() && !m_failed)
        m_failed = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size();
    m_buffer.clear();
    if (!m_failed) m_failed = std::fflush(m_file) != 0;
    if (m_failed && m_program) StandardOutputFailed(m_program, errno);
    return !m_failed;
}

}  // namespace chronel
