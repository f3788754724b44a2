/*
 * Turns a sound's name into a clip and plays it once at that sound's loudness. The fixed table
 * kSounds links each name to a key in clips; the constructor fills clips with defaults, configure
 * lets the scene replace them, and playSound follows name, key and clip in turn. The static play
 * forwards to the Instance that awake set.
 */
#include "_scripts/screen/SoundManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/core/SceneBinding.h"
#include "engine/world/AudioSource.h"

SoundManager* SoundManager::Instance = nullptr;

namespace {

// name is what callers ask for, while clip is a key into clips rather than the clip itself:
// "critHit" leads to "hit_crit", whose value is then played at 0.1.
struct NamedSound {
    std::string_view name;
    std::string_view clip;  // the clip field
    float factor;           // the one-shot's scale on the source's volume
};

constexpr std::array<NamedSound, 22> kSounds{{
    {"coin", "gen_coin", 1.0f},
    {"chest", "gen_chest", 1.5f},
    {"notification", "gen_notification", 0.5f},
    {"reward", "gen_reward", 1.0f},
    {"prestige", "gen_prestige", 1.0f},
    {"towerSpawn", "tower_spawn", 1.0f},
    {"towerSkill", "tower_skill", 0.75f},
    {"critHit", "hit_crit", 0.1f},
    {"defeat", "gen_defeat", 1.0f},
    {"bossSpawn", "enemy_bossSpawn", 0.5f},
    {"enemyDeath", "enemy_death", 3.0f},
    {"spellRainOfFire", "spell_rainOfFire", 0.5f},
    {"spellDeathAwaits", "spell_deathAwaits", 2.0f},
    {"spellHeavyWeapons", "spell_heavyWeapons", 2.0f},
    {"spellBattleFrenzy", "spell_battleFrenzy", 2.0f},
    {"spellDeadlyStrikes", "spell_deadlyStrikes", 2.0f},
    {"spellPrecision", "spell_precision", 2.0f},
    {"spellRagsToRiches", "spell_ragsToRiches", 2.0f},
    {"spellProsperous", "spell_prosperous", 2.0f},
    {"spellFreeze", "spell_freeze", 1.5f},
    {"spellMastership", "spell_mastership", 1.25f},
    {"spellTimeWarp", "spell_timeWarp", 1.25f},
}};

}  // namespace

SoundManager::SoundManager() {
    // Each field starts as its own clip name. The entries must exist before configure, which loops
    // over clips to know what to read.
    for (const NamedSound& sound : kSounds) clips.emplace(sound.clip, sound.clip);
}

SoundManager::~SoundManager() {
    if (Instance == this) Instance = nullptr;
}

void SoundManager::awake() {
    Instance = this;
    audioSource = gameObject().getComponent<engine::AudioSource>();
    if (audioSource == nullptr) engine::Log::error("SoundManager: its object '" + gameObject().name() + "' has no AudioSource");
}

void requireTopLevelAudioSource(const engine::Component& manager, engine::SceneBinding& binding) {
    const engine::GameObject& object = manager.gameObject();
    if (object.parent() != nullptr)
        binding.fail(manager.typeName() + " must sit on a top-level object, not under \"" + object.parent()->name() + "\"");
    if (object.getComponent<engine::AudioSource>() == nullptr)
        binding.fail(manager.typeName() + " needs an AudioSource on its own object");
}

void SoundManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader in(props, binding);
    for (auto& [field, clip] : clips) {
        in.read(field.c_str(), clip);
        // Catches a clip the scene set to an empty text, since the defaults are not empty.
        if (clip.empty()) in.fail(field, "needs a clip name");
    }
    in.finish();
    requireTopLevelAudioSource(*this, binding);
}

void SoundManager::play(const std::string& soundType) {
    if (SoundManager* sounds = Instance) sounds->playSound(soundType);
}

void SoundManager::playSound(const std::string& soundType) {
    const GameManager* record = GameManager::Instance;
    if (record != nullptr && !record->settingsSounds) return;
    for (const NamedSound& sound : kSounds) {
        if (sound.name != soundType) continue;
        // find cannot miss while clips keeps the entries the constructor added for each row of
        // kSounds. The result is used unchecked, so removing an entry from clips would break this.
        if (audioSource != nullptr) audioSource->playOneShot(clips.find(sound.clip)->second, sound.factor);
        return;
    }
    // With sounds off the method has returned already, so an unknown name is not reported then.
    if (warnedNames_.insert(soundType).second) engine::Log::warning("no sound is named '" + soundType + "': nothing played");
}

std::vector<std::string> SoundManager::clipNames() const {
    std::vector<std::string> names;
    // Two fields may share a clip, so repeats are skipped; the names come in the order of the
    // sorted fields.
    for (const auto& [field, clip] : clips)
        if (std::find(names.begin(), names.end(), clip) == names.end()) names.push_back(clip);
    return names;
}
