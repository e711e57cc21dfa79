#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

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

// The length of the UTF-8 sequence at `at` that is no control (C1 controls are U+0080 to
// U+009F), or 0.
std::size_t PrintableSequence(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    unsigned char second = byte(at + 1);
    if (lead == 0xC2 && second < 0xA0) return 0;              // C1 control
    if (lead == 0xE0 && second < 0xA0) return 0;              // overlong
    if (lead == 0xED && second >= 0xA0) return 0;             // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;              // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;             // past U+10FFFF
    return length;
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
        } else if (std::size_t n = c >= 0x80 ? PrintableSequence(text, i) : 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            static constexpr char HEX[] = "0123456789abcdef";
            if (c == '\n') out += "\\n";
            else if (c == '\t') out += "\\t";
            else if (c == '\r') out += "\\r";
            else out += {'\\', 'x', HEX[c >> 4], HEX[c & 15]};
            ++i;
        }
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
    for (const SinkEntry& entry : sinks) entry.sink(line);
}

void Log::SetEcho(bool echo) { State().echo = echo; }
bool Log::Echo() { return State().echo; }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

LogCapture::LogCapture() {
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
    for (const LogLine& line : lines_)
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace engine
