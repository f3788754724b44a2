#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundSynth.h"

namespace engine {

// A generated music track: chords over a key at a tempo, its bass, pad and melody drawn from
// the seed. Rendered while it plays, never held whole.
struct TrackDesign {
    float tempo = 90.0f;          // beats a minute; a chord lasts four beats
    int keyRoot = 0;              // semitones above C
    bool minor = false;
    std::vector<int> chords;      // scale degrees 1 to 7, repeated for the track's length
    float seconds = 90.0f;        // 60 to 150
    std::uint32_t seed = 1;
};

// The designed sounds of data/sounds.json: a voice for each effect clip and the music tracks.
// A clip without a design sounds as its name's hash makes it (SoundSynth::voiceFor).
class SoundBank {
public:
    static SoundBank load(const std::filesystem::path& file, std::vector<std::string>& errors);
    // Every fault goes into `errors`, naming the file, the entry and its line; faulty entries are left out.
    static SoundBank parse(std::string_view text, const std::string& fileName, std::vector<std::string>& errors);

    const SoundSynth::Voice* voice(const std::string& clip) const;
    const TrackDesign* track(const std::string& clip) const;
    // Seconds the clip plays: a track's length, a designed voice's, else the hashed voice's.
    // Both audio backends and the headless run go by it.
    float clipLength(const std::string& clip) const;

private:
    std::map<std::string, SoundSynth::Voice, std::less<>> voices_;
    std::map<std::string, TrackDesign, std::less<>> tracks_;
};

}  // namespace engine
