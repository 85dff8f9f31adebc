#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// In rising order: a level shows itself and every level above it.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log: every line at the echo level or above goes to standard error (unless echo
// is off) and, whatever its level, while a LogCapture is alive, into its list so tests can
// read the exact texts.
//
// A line that no one would see costs only the call, once its text is built: code that
// writes a line every frame and has to format it first asks wants(level) before building
// it (the line is written exactly when wants says so).
class Log {
public:
    // True when a line of this level would go somewhere: echoed, or into a live capture.
    static bool wants(LogLevel level);

    static void debug(std::string_view text);
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Standard-error echo; tests and benchmarks turn it off to keep output short.
    static void setEcho(bool on);
    static bool echo();
    // The lowest level echoed (default Info: every line but the debug ones).
    static void setEchoLevel(LogLevel level);
    static LogLevel echoLevel();
};

// Records every log line written while it is alive (captures nest; each sees all lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // True if a line equal to text was logged (any level).
    bool contains(std::string_view text) const;
    // True if some line contains text as a substring.
    bool containsPart(std::string_view text) const;
    int count(std::string_view text) const;
    int countLevel(LogLevel level) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

} // namespace platform
