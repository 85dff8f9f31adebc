/*
 * Builds a list of timed input steps, either by chained calls or from a text with one command per
 * line. The builder methods only store actions through add; ScriptedInput is called when a step
 * runs, not when it is added. parse splits a line into a command and its arguments, checks them
 * and calls the same builder methods. The touch steps share one finger id through finger_, and
 * custom commands live in a table for the whole program.
 */
#include "platform/input/InputScript.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/input/ScriptedInput.hpp"

namespace platform {
namespace {

std::map<std::string, InputScript::CommandParser>& customCommands() {
    static std::map<std::string, InputScript::CommandParser> table;
    return table;
}

// Writes out only on success. The whole word must be a finite number, so "1.5x", "inf" and "nan"
// are refused.
bool toFloat(const std::string& word, float& out) {
    if (word.empty()) return false;
    // strtof reports an overflow such as "1e99" through errno and does not reset it on success, so
    // an old value would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Removing \r lets lines that end in \r\n parse like the others. Text of blanks only gives an
// empty string.
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

} // namespace

InputScript::Step& InputScript::add(std::function<void()> begin, float seconds, std::function<void()> end) {
    steps_.push_back({std::move(begin), seconds, std::move(end)});
    return steps_.back();
}

InputScript& InputScript::pressKey(KeyCode key) {
    add([key] { ScriptedInput::pressKey(key); });
    return *this;
}
InputScript& InputScript::releaseKey(KeyCode key) {
    add([key] { ScriptedInput::releaseKey(key); });
    return *this;
}
InputScript& InputScript::tapKey(KeyCode key) {
    add([key] { ScriptedInput::tapKey(key); });
    return *this;
}
InputScript& InputScript::pressButton(std::string name) {
    add([name] { ScriptedInput::pressButton(name); });
    return *this;
}
InputScript& InputScript::releaseButton(std::string name) {
    add([name] { ScriptedInput::releaseButton(name); });
    return *this;
}
InputScript& InputScript::tapButton(std::string name) {
    add([name] { ScriptedInput::tapButton(name); });
    return *this;
}
// The end action lets the stick go once the time is up. holdJoystick has none, so its stick stays
// deflected until a later step changes it.
InputScript& InputScript::joystick(float x, float y, float seconds) {
    add([x, y] { ScriptedInput::holdJoystick({x, y}); }, seconds, [] { ScriptedInput::releaseJoystick(); });
    return *this;
}
InputScript& InputScript::holdJoystick(float x, float y) {
    add([x, y] { ScriptedInput::holdJoystick({x, y}); });
    return *this;
}
InputScript& InputScript::releaseJoystick() {
    add([] { ScriptedInput::releaseJoystick(); });
    return *this;
}
InputScript& InputScript::touchDown(Vector2 position) {
    // The id is not known until this step runs, so the lambda copies the handle and not the
    // number. Later touchMove and touchUp steps read the id through the same handle.
    add([finger = finger_, position] {
        // A finger still down is lifted first; otherwise its id would be overwritten and no step
        // could release it.
        if (*finger >= 0) ScriptedInput::touchUp(*finger);
        *finger = ScriptedInput::touchDown(position);
    });
    return *this;
}
InputScript& InputScript::touchMove(Vector2 position) {
    add([finger = finger_, position] {
        // Does nothing when no finger is down, which a negative id marks.
        if (*finger >= 0) ScriptedInput::touchMove(*finger, position);
    });
    return *this;
}
InputScript& InputScript::touchUp() {
    add([finger = finger_] {
        if (*finger < 0) return;
        ScriptedInput::touchUp(*finger);
        *finger = -1;
    });
    return *this;
}
InputScript& InputScript::tap(Vector2 position) {
    // Leaves finger_ alone, so a tap does not disturb the finger id held by touchDown.
    add([position] { ScriptedInput::tap(position); });
    return *this;
}
InputScript& InputScript::moveMouse(Vector2 position) {
    add([position] { ScriptedInput::moveMouse(position); });
    return *this;
}
InputScript& InputScript::pressMouse(int button) {
    add([button] { ScriptedInput::pressMouse(button); });
    return *this;
}
InputScript& InputScript::releaseMouse(int button) {
    add([button] { ScriptedInput::releaseMouse(button); });
    return *this;
}
InputScript& InputScript::wait(float seconds) {
    // The comparison is false for NaN as well, so both NaN and negative times become 0. The begin
    // action is empty, and calling an empty std::function throws, so whoever runs the steps must
    // test it first.
    add({}, seconds > 0.0f ? seconds : 0.0f);
    return *this;
}
InputScript& InputScript::call(std::function<void()> action) {
    add(std::move(action));
    return *this;
}

// Defining a word again replaces its parser. Built-in commands are matched first in parse, so a
// parser for "tap", say, would not be reached from there.
void InputScript::defineCommand(std::string word, CommandParser parser) {
    customCommands()[std::move(word)] = std::move(parser);
}

// ---------------------------------------------------------------- the text form

std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
    InputScript script;
    int lineNo = 0;
    std::size_t pos = 0;
    // The <= lets an empty last line through; the loop still ends because pos goes one past the
    // end. For "wait 1", size 6, eol is 6 and pos becomes 7.
    while (pos <= text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view raw = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        // There is no quoting, so a # anywhere in the line starts a comment, even within a name.
        if (auto hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        const std::string line = trim(raw);
        if (line.empty()) continue;

        std::istringstream in(line);
        std::string command;
        in >> command;
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        // Keeps the spaces inside a name: "key left ctrl" gives the words "left" and "ctrl" but
        // the rest "left ctrl". Cutting by the command's length works because the line is trimmed
        // and so begins with it.
        const std::string rest = trim(std::string_view(line).substr(command.size()));

        // Every failure on a line is reported through this string; left empty, it means the line
        // was accepted.
        std::string fault;
        // The count must match exactly, so surplus words are refused too. On failure out may be
        // partly filled, so it is used only after true.
        auto numbers = [&](std::size_t count, std::vector<float>& out) {
            if (words.size() != count) {
                fault = "\"" + command + "\" takes " + std::to_string(count) + " number" + (count == 1 ? "" : "s");
                return false;
            }
            out.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                if (!toFloat(words[i], out[i])) {
                    fault = "\"" + words[i] + "\" is not a number";
                    return false;
                }
            }
            return true;
        };
        auto keyArg = [&](KeyCode& key) {
            auto k = parseKey(rest);
            if (rest.empty() || !k) {
                fault = rest.empty() ? "\"" + command + "\" needs a key name" : "\"" + rest + "\" is not a key";
                return false;
            }
            key = *k;
            return true;
        };
        // Only an empty name is refused; whether such a button exists is not checked here.
        auto nameArg = [&] {
            if (rest.empty()) fault = "\"" + command + "\" needs a button name";
            return !rest.empty();
        };
        auto mouseButtonArg = [&](int& button) {
            if (words.empty()) {
                button = 0;
                return true;
            }
            float b = 0.0f;
            // Read as a float and compared exactly: "1.0" passes, "1.5" does not, and the cast
            // below loses nothing.
            if (words.size() != 1 || !toFloat(words[0], b) || (b != 0.0f && b != 1.0f && b != 2.0f)) {
                fault = "\"" + command + "\" takes a mouse button 0, 1 or 2";
                return false;
            }
            button = static_cast<int>(b);
            return true;
        };

        std::vector<float> n;
        KeyCode key = KeyCode::None;
        int button = 0;
        if (command == "wait") {
            if (numbers(1, n)) {
                // Refused here because wait() would quietly turn a negative time into 0.
                if (n[0] < 0.0f) fault = "a wait cannot be negative";
                else script.wait(n[0]);
            }
        } else if (command == "key") {
            if (keyArg(key)) script.tapKey(key);
        } else if (command == "key-down") {
            if (keyArg(key)) script.pressKey(key);
        } else if (command == "key-up") {
            if (keyArg(key)) script.releaseKey(key);
        } else if (command == "back") {
            if (!words.empty()) fault = "\"back\" takes nothing";
            else script.tapKey(KeyCode::Escape);
        } else if (command == "button") {
            if (nameArg()) script.tapButton(rest);
        } else if (command == "button-down") {
            if (nameArg()) script.pressButton(rest);
        } else if (command == "button-up") {
            if (nameArg()) script.releaseButton(rest);
        } else if (command == "joystick") {
            if (numbers(3, n)) {
                if (n[2] < 0.0f) fault = "a hold cannot be negative";
                else script.joystick(n[0], n[1], n[2]);
            }
        } else if (command == "joystick-hold") {
            if (numbers(2, n)) script.holdJoystick(n[0], n[1]);
        } else if (command == "joystick-release") {
            if (!words.empty()) fault = "\"joystick-release\" takes nothing";
            else script.releaseJoystick();
        } else if (command == "touch-down") {
            if (numbers(2, n)) script.touchDown({n[0], n[1]});
        } else if (command == "touch-move") {
            if (numbers(2, n)) script.touchMove({n[0], n[1]});
        } else if (command == "touch-up") {
            if (!words.empty()) fault = "\"touch-up\" takes nothing";
            else script.touchUp();
        } else if (command == "tap") {
            if (numbers(2, n)) script.tap({n[0], n[1]});
        } else if (command == "mouse-move") {
            if (numbers(2, n)) script.moveMouse({n[0], n[1]});
        } else if (command == "mouse-down") {
            if (mouseButtonArg(button)) script.pressMouse(button);
        } else if (command == "mouse-up") {
            if (mouseButtonArg(button)) script.releaseMouse(button);
        } else if (auto it = customCommands().find(command); it != customCommands().end()) {
            // The parser adds its own steps to script and returns the fault text, empty on
            // success.
            fault = it->second(words, rest, script);
        } else {
            fault = "unknown command \"" + command + "\"";
        }
        // The first fault ends the parse and the steps gathered so far are dropped, so the caller
        // gets no partial script. Blank and comment lines were counted too, so the number matches
        // the text. error may be null.
        if (!fault.empty()) {
            if (error) *error = "line " + std::to_string(lineNo) + ": " + fault;
            return std::nullopt;
        }
    }
    // A text without commands gives an empty script, not a failure.
    return script;
}

} // namespace platform
