#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundMixer.h"
#include "engine/core/Engine.h"

namespace engine {

// Plays clips on the SDL audio device as synthesized sounds: effects are made once and kept,
// music is rendered piece by piece on the device thread as it plays. When no device can be opened (a
// machine without sound) it says so once in the log and records what was played instead, so
// the game runs the same either way. The device thread only ever mixes samples.
class SdlAudio final : public AudioBackend {
public:
    // Designed clips and tracks come from the bank; other names get their hashed voice.
    explicit SdlAudio(std::shared_ptr<const SoundBank> bank = std::make_shared<const SoundBank>());
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void play(const AudioStart& start) override;
    void stop(const AudioOwner& owner) override;
    void setSourceVolume(const AudioOwner& owner, float volume) override;
    void stopAll() override;

    bool hasDevice() const { return device_ != 0; }
    int sampleRate() const { return sampleRate_; }
    // What was played while there was no device.
    const std::vector<RecordingAudio::Played>& recorded() const { return fallback_.played; }
    SoundMixer& mixer() { return mixer_; }

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);
    const SoundMixer::Samples& samplesFor(const std::string& clip);

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    int sampleRate_ = 44100;
    SoundMixer mixer_;
    std::shared_ptr<const SoundBank> bank_;
    std::map<std::string, SoundMixer::Samples> synthesized_;
    RecordingAudio fallback_;
};

}  // namespace engine
