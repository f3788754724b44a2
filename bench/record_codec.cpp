// Saving and loading a late-game record: every container entry filled. Beside the whole chain
// (JSON, ASCII, LZF, Base64) each benchmark reports liblzf alone on the same bytes, so the share of
// our own JSON and Base64 work shows as `ratio_to_lzf`. The records are loaded into the real
// battlefield scene, whose towers stand on their scene objects as the game's do.
#include <time.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/Base64.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/Lzf.h"
#include "_scripts/record/SavedForm.h"
#include "tests/support/BattleHarness.h"

namespace {

// Values of a long-played record: big currencies, high levels, every loadout text written.
struct LateGameFiller {
    int n = 0;
    void operator()(std::string_view, int& v) { v = 1000 + (n++ * 7919) % 2000000; }
    void operator()(std::string_view, float& v) { v = 0.05f * static_cast<float>(n++ % 97); }
    void operator()(std::string_view, double& v) { v = 1.234567e12 * (1 + n++ % 31); }
    void operator()(std::string_view, bool& v) { v = (n++ % 3) == 0; }
    void operator()(std::string_view, std::string& v) {
        v.clear();
        for (int slot = 1; slot <= 10; ++slot) v += "Tower" + std::to_string((n + slot * 3) % 40) + ":" + std::to_string(slot) + ",";
        ++n;
    }
};

// The loading trusts only what fits the scene: the first ten towers stand on the map's first ten
// slots, none has a pet, and each has one of the three evolution looks.
void makeLoadable(Tower& tower, int slot) {
    tower.onPlaceNum = slot < 10 ? slot + 1 : 0;
    tower.petActiveNum = 0;
    tower.evolveLvl = 1 + slot % 3;
}

DataManager& lateGameContainer() {
    static DataManager container;
    static bool filled = false;
    if (!filled) {
        LateGameFiller filler;
        GameManager record;
        record.visitSaved(filler);
        container.GameManagerData = record.saveData();
        int slot = 0;
        for (std::string* text : container.towerData()) {
            Tower tower;
            tower.visitSaved(filler);
            makeLoadable(tower, slot++);
            *text = tower.saveData();
        }
        for (std::string* text : container.commanderData()) {
            Commander commander;
            commander.visitSaved(filler);
            *text = commander.saveData();
        }
        container.doneTut = true;
        filled = true;
    }
    return container;
}

template <class F>
double cpuMicroseconds(F&& run) {
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    const double start = now();
    run();
    return now() - start;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// liblzf alone and the whole chain, in CPU time and by turns, so that on a busy machine both meet
// the same load: the ratio is the median of the ratios of each pair.
template <class Lzf, class Chain>
void reportLzfShare(benchmark::State& state, Lzf&& lzf, Chain&& chain, std::size_t jsonBytes) {
    constexpr int kPairs = 31;
    std::vector<double> lzfTimes, ratios;
    for (int i = 0; i < kPairs; ++i) {
        const double lzfTime = cpuMicroseconds(lzf);
        ratios.push_back(cpuMicroseconds(chain) / lzfTime);
        lzfTimes.push_back(lzfTime);
    }
    state.counters["ratio_to_lzf"] = median(ratios);
    state.counters["lzf_alone_us"] = median(lzfTimes);
    state.counters["json_bytes"] = static_cast<double>(jsonBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * jsonBytes));
}

void BM_EncodeLateGameContainer(benchmark::State& state) {
    DataManager& container = lateGameContainer();
    const std::string json = container.containerJson();
    for (auto _ : state) benchmark::DoNotOptimize(container.encodedContainer());
    reportLzfShare(
        state, [&] { benchmark::DoNotOptimize(encoding::lzfCompress(json)); },
        [&] { benchmark::DoNotOptimize(container.encodedContainer()); }, json.size());
}
BENCHMARK(BM_EncodeLateGameContainer)->Unit(benchmark::kMicrosecond);

// The loading's reading part: the stored text into the scene's container, the record, the
// commanders and the 40 towers of the roster (each tower's own loading included).
void BM_DecodeLateGameContainer(benchmark::State& state) {
    DataManager& container = lateGameContainer();
    const std::string json = container.containerJson();
    const std::string stored = container.encodedContainer();
    BattleHarness h;
    TowerManager& towers = h.towers();
    // The scene's commanders when it has them; their records are read alike either way.
    std::array<Commander, 5> spareCommanders;
    std::array<Commander*, 5> commanders{towers.commanderDps, towers.commanderSupport, towers.commanderDebuff,
                                         towers.commanderSpecial, towers.commanderExotic};
    for (std::size_t i = 0; i < commanders.size(); ++i)
        if (!commanders[i]) commanders[i] = &spareCommanders[i];
    auto decodeAndLoad = [&] {
        DataManager& into = h.data();
        encoding::SavedFormError error;
        if (!into.loadSavedForm(stored, error)) state.SkipWithError("the stored container does not read back");
        h.gm().loadData(into.GameManagerData);
        const auto commanderTexts = into.commanderData();
        for (std::size_t i = 0; i < commanders.size(); ++i) commanders[i]->loadData(*commanderTexts[i]);
        const auto towerTexts = into.towerData();
        for (std::size_t k = 0; k < towerTexts.size(); ++k) towers.allTowers[k]->loadData(*towerTexts[k]);
        benchmark::DoNotOptimize(h.gm().resGold);
    };
    for (auto _ : state) decodeAndLoad();
    std::string reason;
    const std::string compressed = *encoding::base64Decode(stored, reason);
    reportLzfShare(
        state, [&] { benchmark::DoNotOptimize(encoding::lzfDecompress(compressed, reason)); }, decodeAndLoad,
        json.size());
    state.counters["stored_bytes"] = static_cast<double>(stored.size());
}
BENCHMARK(BM_DecodeLateGameContainer)->Unit(benchmark::kMicrosecond);

}  // namespace
