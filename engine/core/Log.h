#pragma once
// The platform log. Every failure the game reports goes here as one line; tests read the
// lines back through LogCapture instead of scraping standard error.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines go to standard error unless echo is off (autoplay keeps stdout and stderr clean).
    static void SetEcho(bool echo);
    static bool Echo();

    // Extra sinks, called in the order they were added; the id removes one again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// The text as one line that shows no raw control: control bytes (newlines, escape codes, C1
// controls) and bytes that are not UTF-8 become "\n", "\t", "\r" or "\xNN". Every line of
// the log goes through it, since messages carry text from files.
std::string OneLine(std::string_view text);

// Collects every line written while it lives (nested captures each see all lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    std::vector<std::string> Errors() const;
    // How many lines, of any level, equal `text` exactly.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    // Whether some line contains `part`.
    bool HasPart(std::string_view part) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int sinkId_;
};

}  // namespace engine
