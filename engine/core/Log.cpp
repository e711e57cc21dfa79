/*
 * Turns each message into one printable line, echoes it to standard error if wanted, then hands it
 * to the registered sinks. The echo flag, the sinks and the next id share one static state without
 * a lock, so threads must not log at the same time. LogCapture is itself such a sink, registered
 * for its own lifetime, and its queries search the lines it stored.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    bool echo = true;
    int nextId = 1;
    std::vector<SinkEntry> sinks;
};

// Made on first use, so other statics can log while they are being initialised.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    static constexpr char HEX[] = "0123456789abcdef";
    for (char ch : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and index outside HEX. The
        // escape byte 0x1B splits into 1 and 11, giving \x1b.
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else
            out += {'\\', 'x', HEX[c >> 4], HEX[c & 15]};
    }
}

}  // namespace

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // Keeps the start of the sequence, since decoding moves i; the bytes between the two are
        // then copied or escaped as a whole.
        const std::size_t at = i;
        const char32_t code = c < 0x80 ? c : Utf8::Next(text, i);
        // An ASCII control was not decoded, so i has to be moved on here or the loop would never
        // end.
        if (c < 0x80) ++i;
        const std::string_view bytes = text.substr(at, i - at);
        // Controls (C0, DEL, C1) and broken sequences (but a replacement character written as such).
        const bool broken = code == Utf8::REPLACEMENT && bytes != "\xEF\xBF\xBD";
        // The original bytes are escaped, not the code point: U+0085, stored as C2 85, comes out
        // as \xc2\x85.
        if (code < 0x20 || (code >= 0x7F && code < 0xA0) || broken)
            AppendEscaped(out, bytes);
        else
            out.append(bytes);
    }
    return out;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    LogLine line{level, OneLine(text)};
    if (state.echo) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    }
    // A sink may add or remove sinks while it runs; walk a copy.
    std::vector<SinkEntry> sinks = state.sinks;
    // A sink removed by an earlier one during this walk still gets the line; one added now starts
    // with the next line.
    for (const SinkEntry& entry : sinks) entry.sink(line);
}

void Log::SetEcho(bool echo) { State().echo = echo; }
bool Log::Echo() { return State().echo; }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids only count up, so an old id does not come to name a newer sink.
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    // An id that is not registered removes nothing.
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor must remove it.
    sinkId_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> errors;
    for (const LogLine& line : lines_)
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    return errors;
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const LogLine& line : lines_)
        if (line.text == text) ++count;
    return count;
}

bool LogCapture::HasPart(std::string_view part) const {
    // An empty part is found in any line, so it only tells whether something was captured.
    for (const LogLine& line : lines_)
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace engine
