/*
 * Plays the game's sounds through an SDL device that pulls mono float samples from a mixer.
 * Starting a sound looks up its clip, synthesizes it on first use and hands it to the mixer, which
 * SDL's audio thread reads through the callback. Without a device, starts and owner stops go to
 * the fallback, which only records them.
 */
#include "engine/audio/SdlAudio.h"

#include <atomic>

#include <SDL.h>

#include "engine/audio/SoundSynth.h"
#include "engine/audio/TrackSynth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Every engine a test makes opens its own backend; one warning tells the whole story.
void warnOnce(const std::string& text) {
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true)) Log::warning(text);
}

}  // namespace

SdlAudio::SdlAudio(std::shared_ptr<const SoundBank> bank) : bank_(std::move(bank)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warnOnce(std::string("no sound: the audio system did not start (") + SDL_GetError() + "); sounds are only recorded");
        return;
    }
    // Set before the device is opened, so the destructor also quits the subsystem when opening
    // fails.
    subsystemStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request; SDL converts format and channels itself, so
    // the callback can count on mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        warnOnce(std::string("no sound: no audio device could be opened (") + SDL_GetError() + "); sounds are only recorded");
        return;
    }
    // Clips are synthesized at this rate, so it must be the device's own before the first one is
    // made.
    sampleRate_ = have.freq;
    // SDL opens a device paused; the callback starts here.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    // Closing ends the callback, which uses the mixer, before the members are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::fill(void* self, std::uint8_t* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixer_.mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

const SoundMixer::Samples& SdlAudio::samplesFor(const std::string& clip) {
    // An empty slot means the clip was not made yet; filling it also keeps the warning below to
    // once per clip.
    auto& slot = synthesized_[clip];
    if (slot) return slot;
    if (const TrackDesign* track = bank_->track(clip)) {
        slot = std::make_shared<const TrackSynth>(*track, sampleRate_);
    } else if (const SoundSynth::Voice* voice = bank_->voice(clip)) {
        slot = StoredSound::of(SoundSynth::synthesize(*voice, SoundSynth::nameHash(clip), sampleRate_));
    } else {
        Log::warning("sound \"" + clip + "\" has no design in the sound data: it plays the voice its name makes");
        slot = StoredSound::of(SoundSynth::synthesize(clip, sampleRate_));
    }
    return slot;
}

void SdlAudio::play(const AudioStart& start) {
    if (device_ == 0) {
        fallback_.play(start);
        return;
    }
    if (!start.clip.empty()) mixer_.add(samplesFor(start.clip), {start.owner.id, start.sourceVolume, start.scale, start.loop});
}

void SdlAudio::stop(const AudioOwner& owner) {
    if (device_ == 0) fallback_.stop(owner);
    else mixer_.stop(owner.id);
}

void SdlAudio::setSourceVolume(const AudioOwner& owner, float volume) { mixer_.setSourceVolume(owner.id, volume); }

void SdlAudio::stopAll() { mixer_.clear(); }

}  // namespace engine
