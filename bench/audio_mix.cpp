// The audio device's work for one frame of a phone at 60 fps (735 samples at 44.1 kHz): a music
// track rendered piece by piece with a burst of effects over it. Starting a track costs nothing:
// it is never rendered whole (two minutes of float samples would be 21 MB).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundMixer.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/TrackSynth.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kFrameSamples = kRate / 60;

engine::SoundBank shippedSounds() {
    std::vector<std::string> errors;
    return engine::SoundBank::load(VORLANTH_DATA_DIR "/sounds.json", errors);
}

void BM_MixOneFrameOfMusicAndEightEffects(benchmark::State& state) {
    const engine::SoundBank bank = shippedSounds();
    engine::SoundMixer mixer;
    mixer.add(std::make_shared<const engine::TrackSynth>(*bank.track("track10"), kRate), {1, 1.0f, 0.75f});
    const auto coin = engine::StoredSound::of(engine::SoundSynth::synthesize(*bank.voice("gen_coin"), 1, kRate));
    std::vector<float> out(kFrameSamples);
    for (auto _ : state) {
        while (mixer.playing() < 9) mixer.add(coin, {2, 1.0f, 1.0f});
        mixer.mix(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixOneFrameOfMusicAndEightEffects)->Unit(benchmark::kMicrosecond);

void BM_StartATrack(benchmark::State& state) {
    const engine::SoundBank bank = shippedSounds();
    for (auto _ : state) {
        auto track = std::make_shared<const engine::TrackSynth>(*bank.track("track10"), kRate);
        benchmark::DoNotOptimize(track);
    }
}
BENCHMARK(BM_StartATrack)->Unit(benchmark::kMicrosecond);

}  // namespace
