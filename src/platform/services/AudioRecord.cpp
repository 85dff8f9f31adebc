/*
 * Keeps one process-wide list of audio events, made on first use; add appends, count scans it
 * whole, and clear empties it. The reference from entries() shows later additions, though add may
 * move the elements.
 */
#include "platform/services/AudioRecord.hpp"

#include <algorithm>

namespace platform {
namespace {
std::vector<AudioRecord::Entry>& list() {
    static std::vector<AudioRecord::Entry> entries;
    return entries;
}
} // namespace

void AudioRecord::add(Entry entry) { list().push_back(std::move(entry)); }
const std::vector<AudioRecord::Entry>& AudioRecord::entries() { return list(); }
void AudioRecord::clear() { list().clear(); }

int AudioRecord::count(Kind kind, std::string_view clip) {
    return static_cast<int>(std::count_if(list().begin(), list().end(), [&](const Entry& e) {
        return e.kind == kind && (clip.empty() || e.clip == clip);
    }));
}

} // namespace platform
