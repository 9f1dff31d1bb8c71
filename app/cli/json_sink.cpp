#include "app/cli/json_sink.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/text_encoding.h"

namespace chronel {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, 0 when there is none.
std::size_t Utf8SequenceAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                   ? 4
                                                                              : 0;
    if (length == 0 || length > text.size()) return 0;
    return IsValidUtf8(text.substr(0, length)) ? length : 0;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view value) {
    out += '"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // JSON is UTF-8 (RFC 8259): a byte that begins no well-formed sequence (a Latin-1
            // byte of a typed argument) is written as U+FFFD, the replacement character.
            const std::size_t length = Utf8SequenceAt(value.substr(i));
            if (length == 0) {
                out += "\xEF\xBF\xBD";
            } else {
                out.append(value.substr(i, length));
                i += length - 1;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string_view ShortestNumberText(double value, NumberBuffer& buffer) {
    if (!std::isfinite(value)) return {};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    // Most values written are small whole numbers (days, months, years): the integer's digits
    // are the double's shortest text below 100 000 in magnitude (from there on "1e+05" is
    // shorter than "100000"), except for -0, which keeps its sign.
    if (value > -100000.0 && value < 100000.0) {
        const int whole = static_cast<int>(value);
        if (whole == value && (whole != 0 || !std::signbit(value))) {
            const auto [end, ec] = std::to_chars(first, last, whole);
            return {first, static_cast<std::size_t>(end - first)};
        }
    }
    const auto [end, ec] = std::to_chars(first, last, value);
    return {first, ec == std::errc() ? static_cast<std::size_t>(end - first) : 0};
}

void AppendJsonNumber(std::string& out, double value) {
    NumberBuffer buffer;
    const std::string_view text = ShortestNumberText(value, buffer);
    if (text.empty())
        out += "null";  // JSON has no infinity or NaN
    else
        out += text;
}

void JsonSink::Key(std::string_view key) {
    if (!m_first.empty()) {
        if (!m_first.back()) m_out += ',';
        m_first.back() = false;
    }
    if (!key.empty()) {
        AppendJsonString(m_out, key);
        m_out += ':';
    }
}

void JsonSink::Open(std::string_view key, char bracket) {
    Key(key);
    m_out += bracket;
    m_first.push_back(true);
}

void JsonSink::Close(char bracket) {
    m_out += bracket;
    m_first.pop_back();
}

void JsonSink::BeginObject(std::string_view key) { Open(key, '{'); }

void JsonSink::EndObject() { Close('}'); }

void JsonSink::BeginArray(std::string_view key) { Open(key, '['); }

void JsonSink::EndArray() { Close(']'); }

void JsonSink::Text(std::string_view key, std::string_view value) {
    Key(key);
    AppendJsonString(m_out, value);
}

void JsonSink::Number(std::string_view key, double value) {
    Key(key);
    AppendJsonNumber(m_out, value);
}

void JsonSink::Null(std::string_view key) {
    Key(key);
    m_out += "null";
}

void JsonSink::Bool(std::string_view key, bool value) {
    Key(key);
    m_out += value ? "true" : "false";
}

}  // namespace chronel
