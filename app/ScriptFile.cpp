#include "ScriptFile.hpp"

#include <charconv>
#include <sstream>
#include <vector>

#include "platform/input/ScriptedInput.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/Files.hpp"

namespace {

bool isNumber(const std::string& word) {
    float v = 0.0f;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && ptr == last;
}

float toFloat(const std::string& word) {
    float v = 0.0f;
    std::from_chars(word.data(), word.data() + word.size(), v);
    return v;
}

// A command with a point of the window, as the same command with that point on the canvas.
std::string onCanvas(const std::string& command, const std::string& x, const std::string& y, ScriptWindow window) {
    const platform::Vector2 p =
        platform::SceneRenderer::canvasPoint({toFloat(x), toFloat(y)}, window.width, window.height);
    std::ostringstream out;
    out << command << " " << p.x << " " << p.y;
    return out.str();
}

// "tap X Y" stays a tap at a point (of the window, as the points of the touch and mouse
// commands); "tap" followed by a path (a first word that is not a number) taps that path. A
// tap whose first word is a number but that is not two numbers ("tap 100", a point with a
// number missing) fits neither and is refused: fault says why.
std::string rewriteLine(const std::string& line, std::string& fault, ScriptWindow window) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return line;
    std::istringstream all(line.substr(start, line.find('#') == std::string::npos ? std::string::npos : line.find('#') - start));
    std::vector<std::string> words;
    for (std::string w; all >> w;) words.push_back(w);
    if (words.empty()) return line;
    const std::string command = words[0];
    words.erase(words.begin());
    const bool point = words.size() == 2 && isNumber(words[0]) && isNumber(words[1]);
    if (command == "touch-down" || command == "touch-move" || command == "mouse-move") {
        return point ? line.substr(0, start) + onCanvas(command, words[0], words[1], window) : line;
    }
    if (command != "tap" || line.compare(start, 4, "tap ") != 0) return line;
    const std::string rest = line.substr(start + 4);
    if (words.empty()) return line; // the platform's reader says what is missing
    if (isNumber(words[0])) {
        if (point) return line.substr(0, start) + onCanvas("tap", words[0], words[1], window);
        std::string given;
        for (const std::string& w : words) given += (given.empty() ? "" : " ") + w;
        fault = "\"tap\" takes a screen point (tap X Y: two numbers) or an object path (tap UI Root/...), not \"" +
                given + "\"";
        return line;
    }
    return line.substr(0, start) + "tap-path " + rest.substr(rest.find_first_not_of(" \t"));
}

} // namespace

std::optional<platform::InputScript> parseScriptText(std::string_view text, std::string* error, ScriptWindow window) {
    std::string rewritten;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string fault;
        rewritten += rewriteLine(line, fault, window) + "\n";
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

std::optional<ScriptPlan> parseScriptPlan(std::string_view text, std::string* error, ScriptWindow window) {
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
        auto script = parseScriptText(part, error, window);
        if (!script) return std::nullopt;
        plan.parts.push_back(std::move(*script));
        from = end + 1;
    }
    return plan;
}

std::optional<ScriptPlan> readScriptPlan(const std::filesystem::path& file, std::string* error, ScriptWindow window) {
    std::string text;
    std::string why;
    if (!platform::Files::readAll(file, text, why)) {
        if (error) *error = "cannot read the script file " + file.string() + ": " + why;
        return std::nullopt;
    }
    auto plan = parseScriptPlan(text, &why, window);
    if (!plan && error) *error = file.string() + ": " + why;
    return plan;
}

std::optional<platform::InputScript> readScriptFile(const std::filesystem::path& file, std::string* error, ScriptWindow window) {
    std::string text;
    std::string why;
    if (!platform::Files::readAll(file, text, why, platform::ScriptedInput::maxScriptBytes)) {
        if (error) *error = "cannot read the script file " + file.string() + ": " + why;
        return std::nullopt;
    }
    auto script = parseScriptText(text, &why, window);
    if (!script && error) *error = file.string() + ": " + why;
    return script;
}
