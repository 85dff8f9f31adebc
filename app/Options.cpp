/*
 * Turns the words of the command line into an Options value and builds the help text. The parser
 * goes through the words once, left to right; an option that needs a value takes the word after
 * it, and numbers must fill their whole word. The first fault ends the parse with error set, and
 * the options read before it stay in the result, so error has to be looked at before options is
 * used. Whether a named scene, script or folder exists is not checked here: runGame does that.
 */
#include "Options.hpp"

#include <charconv>
#include <cstdlib>

#include "platform/services/Host.hpp"

namespace {

// from_chars skips no blanks and takes no plus sign, and the ptr == last test refuses leftovers:
// "12x" stops at the x and fails. By then out already holds 12, so out means nothing after a
// false. A number too large for T fails through ec and leaves out as it was.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

} // namespace

// The default folder is looked up at each call, so the help shows the real path for this user. The
// limits and defaults in the text (1 to 20, 1280x720) are written by hand and must be changed
// together with the parser and kDefaultWindow.
std::string usage() {
    return "usage: wrestling [options]\n"
           "Opens the game's window when a display is there (mouse: the finger; keys: the phone's keys,\n"
           "Escape is Back; closing the window quits), with its sound on the desktop's sound device, and\n"
           "runs at 60 frames a second; otherwise, or with --headless, runs headless as fast as it can:\n"
           "nothing is drawn, nor heard unless --sound. Without --frames it runs until stopped (window\n"
           "closed, Ctrl-C); --start-scene Wrestling_Match plays one fight and ends at its result.\n"
           "Standard output: the scenes loaded and the fight report. Standard error: the game log, notices\n"
           "and errors. Exit status: 0 the run ended; 1 the data folder cannot be used (another game uses\n"
           "it, or it cannot be written) or a save of the run could not be written; 2 a bad command line,\n"
           "scene name, script, window size or screenshot file.\n"
           "  --data-dir DIR   folder for saved progress (default: " + defaultDataDir().string() + ")\n"
           "  --seed N         seed of the random source (default 0)\n"
           "  --frames N       stop after N frames of 1/60 s\n"
           "  --realtime       pace frames to the clock instead of running as fast as possible\n"
           "  --start-scene NAME  after the boot defaults, start at the scene NAME (e.g. Wrestling_Match)\n"
           "  --script FILE    drive the input from FILE instead of the pilot (format in the README)\n"
           "  --level N        play the match as career level N (1 to 20): its team size, opponents and props\n"
           "  --log LEVEL      game log on standard error from LEVEL up: error, warning (default), info, debug\n"
           "  --headless       no window, even with a display\n"
           "  --sound          play the sound on the desktop's sound device without a window too (paced\n"
           "                   to the clock, as --realtime)\n"
           "  --window WxH     the window's size in pixels (default 1280x720), also the screenshot's\n"
           "  --screenshot FILE  draw the run's last frame off-screen to FILE (PNG); needs no display\n"
           "  --help           show this text\n";
}

std::filesystem::path defaultDataDir() { return platform::Host::defaultDataFolder(); }

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Holds i by reference: its ++i uses up the value, and the loop's own ++i then moves on to
        // the next option. The next word is taken whatever it looks like, so "--data-dir --sound"
        // names a folder "--sound".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still sets error.
            r.options.help = true;
        } else if (a == "--realtime") {
            r.options.realtime = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return r;
            // An empty path in Options stands for "not given", so an empty value is refused here
            // instead of quietly selecting the default.
            if (v.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
            r.options.dataDir = v;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // The seed is unsigned, so from_chars itself refuses a minus sign and no range test is
            // needed.
            if (!parseNumber(v, r.options.seed)) {
                r.error = "--seed takes a whole number from 0, not '" + v + "'";
                return r;
            }
        } else if (a == "--frames") {
            if (!value(v)) return r;
            long n = 0;
            // 0 is allowed and differs from leaving the option out: runGame then steps no frame at
            // all.
            if (!parseNumber(v, n) || n < 0) {
                r.error = "--frames takes a whole number from 0, not '" + v + "'";
                return r;
            }
            r.options.frames = n;
        } else if (a == "--start-scene") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--start-scene needs a scene name";
                return r;
            }
            r.options.startScene = v;
        } else if (a == "--script") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--script needs a file";
                return r;
            }
            r.options.script = v;
        } else if (a == "--level") {
            if (!value(v)) return r;
            int n = 0;
            // setUpCareerLevel uses level - 1 as an array index, so the lower bound keeps that
            // index from going negative.
            if (!parseNumber(v, n) || n < 1 || n > 20) {
                r.error = "--level takes a career level from 1 to 20, not '" + v + "'";
                return r;
            }
            r.options.level = n;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--sound") {
            r.options.sound = true;
        } else if (a == "--window") {
            if (!value(v)) return r;
            const std::size_t x = v.find('x');
            int w = 0;
            int h = 0;
            // The npos test must come first: without an x, npos + 1 wraps to 0 and both halves
            // would be the whole text, so "800" would pass as 800 by 800. "1280x720" splits at 4
            // into "1280" and "720"; "1280x720x2" fails on its second half, "720x2".
            if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                r.error = "--window takes a size WxH, each from 64 to 8192 pixels (e.g. 1280x720), not '" + v + "'";
                return r;
            }
            r.options.window = std::make_pair(w, h);
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--screenshot needs a file";
                return r;
            }
            r.options.screenshot = v;
        } else if (a == "--log") {
            if (!value(v)) return r;
            using platform::LogLevel;
            const std::pair<const char*, LogLevel> levels[] = {
                {"error", LogLevel::Error}, {"warning", LogLevel::Warning}, {"info", LogLevel::Info}, {"debug", LogLevel::Debug}};
            bool known = false;
            for (const auto& [name, level] : levels) {
                if (v == name) {
                    r.options.logLevel = level;
                    known = true;
                }
            }
            if (!known) {
                r.error = "--log takes error, warning, info or debug, not '" + v + "'";
                return r;
            }
        } else {
            // Words are compared whole, so "--seed=5" ends up here, as does a stray word without
            // dashes.
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}
