#include "ScriptFile.hpp"

#include <charconv>
#include <sstream>
#include <vector>

#include "platform/input/ScriptedInput.hpp"
#include "platform/services/Files.hpp"

namespace {

bool isNumber(const std::string& word) {
    float v = 0.0f;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && ptr == last;
}

// "tap X Y" stays a tap at a screen point; "tap" followed by a path (a first word that is not
// a number) taps that path. A tap whose first word is a number but that is not two numbers
// ("tap 100", a point with a number missing) fits neither and is refused: fault says why.
std::string rewriteLine(const std::string& line, std::string& fault) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 4, "tap ") != 0) return line;
    const std::string rest = line.substr(start + 4);
    std::istringstream in(rest.substr(0, rest.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return line; // the platform's reader says what is missing
    if (isNumber(words[0])) {
        if (words.size() == 2 && isNumber(words[1])) return line;
        std::string given;
        for (const std::string& w : words) given += (given.empty() ? "" : " ") + w;
        fault = "\"tap\" takes a screen point (tap X Y: two numbers) or an object path (tap UI Root/...), not \"" +
                given + "\"";
        return line;
    }
    return line.substr(0, start) + "tap-path " + rest.substr(rest.find_first_not_of(" \t"));
}

} // namespace

std::optional<platform::InputScript> parseScriptText(std::string_view text, std::string* error) {
    std::string rewritten;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string fault;
        rewritten += rewriteLine(line, fault) + "\n";
        if (!fault.empty()) {
            if (error) *error = "line " + std::to_string(number) + ": " + fault;
            return std::nullopt;
        }
    }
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
    if (!platform::Files::readAll(file, text, why, platform::ScriptedInput::maxScriptBytes)) {
        if (error) *error = "cannot read the script file " + file.string() + ": " + why;
        return std::nullopt;
    }
    auto script = parseScriptText(text, &why);
    if (!script && error) *error = file.string() + ": " + why;
    return script;
}
