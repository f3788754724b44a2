#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// A sound the mixer can read in pieces: a stored clip, or music rendered as it plays.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    virtual std::size_t length() const = 0;  // in samples
    // Adds samples [from, from + count) × volume into out; from + count ≤ length().
    virtual void addTo(float* out, std::size_t from, std::size_t count, float volume) const = 0;
};

// A short clip, synthesized once and kept.
class StoredSound final : public SoundStream {
public:
    explicit StoredSound(std::vector<float> samples) : samples_(std::move(samples)) {}
    static std::shared_ptr<const SoundStream> of(std::vector<float> samples) {
        return std::make_shared<const StoredSound>(std::move(samples));
    }
    std::size_t length() const override { return samples_.size(); }
    void addTo(float* out, std::size_t from, std::size_t count, float volume) const override {
        for (std::size_t i = 0; i < count; ++i) out[i] += samples_[from + i] * volume;
    }

private:
    std::vector<float> samples_;
};

}  // namespace engine
