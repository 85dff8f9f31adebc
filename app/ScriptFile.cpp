#include "ScriptFile.hpp"

#include <charconv>
#include <sstream>

#include "platform/services/Files.hpp"

namespace {

bool isNumber(const std::string& word) {
    float v = 0.0f;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && ptr == last;
}

// "tap X Y" stays a tap at a screen point; "tap" followed by anything else taps that path.
std::string rewriteLine(const std::string& line) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 4, "tap ") != 0) return line;
    const std::string rest = line.substr(start + 4);
    std::istringstream words(rest);
    std::string a, b, extra;
    words >> a >> b;
    const bool point = isNumber(a) && isNumber(b) && !(words >> extra);
    if (point || a.empty() || a[0] == '#') return line;
    return line.substr(0, start) + "tap-path " + rest.substr(rest.find_first_not_of(" \t"));
}

} // namespace

std::optional<platform::InputScript> parseScriptText(std::string_view text, std::string* error) {
    std::string rewritten;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) rewritten += rewriteLine(line) + "\n";
    return platform::InputScript::parse(rewritten, error);
}

namespace {
// A "pilot" line: the word alone, before any comment.
bool isPilotLine(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word, extra;
    return (words >> word) && word == "pilot" && !(words >> extra);
}
} // namespace

std::optional<ScriptPlan> parseScriptPlan(std::string_view text, std::string* error) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Each part keeps the other lines as blanks, so a fault names the line of the whole file.
    ScriptPlan plan;
    std::size_t from = 0;
    for (std::size_t end = 0; end <= lines.size(); ++end) {
        if (end < lines.size() && !isPilotLine(lines[end])) continue;
        std::string part(from, '\n');
        for (std::size_t i = from; i < end; ++i) part += lines[i] + "\n";
        auto script = parseScriptText(part, error);
        if (!script) return std::nullopt;
        plan.parts.push_back(std::move(*script));
        from = end + 1;
    }
    return plan;
}

std::optional<ScriptPlan> readScriptPlan(const std::filesystem::path& file, std::string* error) {
    std::string text;
    std::string why;
    if (!platform::Files::readAll(file, text, why)) {
        if (error) *error = "cannot read the script file " + file.string() + ": " + why;
        return std::nullopt;
    }
    auto plan = parseScriptPlan(text, &why);
    if (!plan && error) *error = file.string() + ": " + why;
    return plan;
}

std::optional<platform::InputScript> readScriptFile(const std::filesystem::path& file, std::string* error) {
    std::string text;
    std::string why;
    if (!platform::Files::readAll(file, text, why)) {
        if (error) *error = "cannot read the script file " + file.string() + ": " + why;
        return std::nullopt;
    }
    auto script = parseScriptText(text, &why);
    if (!script && error) *error = file.string() + ": " + why;
    return script;
}
