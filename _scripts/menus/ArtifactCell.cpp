/*
 * Shows one artifact kind: its owned count, the bonus text for that count, and a tint that tells
 * whether its tier is open. The scene objects come from configure, while kind, title and amounts
 * are fields set from outside; without a kind updCell leaves the cell as it is. Each redraw reads
 * the count through the kind's member pointer into GameManager and passes it to description.
 */
#include "_scripts/menus/ArtifactCell.h"

#include <algorithm>

#include "_scripts/menus/ResearchCell.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

std::string n0(int value) { return platform::Culture::format(static_cast<double>(value), "n0"); }

struct JackpotShares {
    int dps, killExp, gold, prestigePts;
    // "jackpot1" adds flat gold, "jackpot2" gold in percent.
    const char* goldUnit;
};

}  // namespace

void ArtifactCell::awake() {
    // A cell given no sprite or title keeps what its scene objects already show.
    if (icon != nullptr && !iconSprite.empty()) icon->sprite = iconSprite;
    if (titleText != nullptr && !title.empty()) titleText->text = title;
}

void ArtifactCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "ArtifactCell");
    reader.readComponent("frame", frame);
    reader.readComponent("icon", icon);
    reader.readComponent("titleText", titleText);
    reader.readComponent("levelText", levelText);
    reader.readComponent("descText", descText);
    reader.finish();
}

int ArtifactCell::getIntUseAmt(int useAmt, int useLvl) { return ResearchCell::getIntUseAmt(useAmt, useLvl); }

std::string ArtifactCell::description(int count) const {
    if (kind == nullptr) return {};
    // The raw count is enough here, because getIntUseAmt already treats a count below 1 like one
    // artifact.
    if (!kind->jackpot()) return UIManager::getUpgDesc(kind->textKey, n0(getIntUseAmt(upgAmt, count)));
    const int v = std::max(1, count);
    // Any jackpot kind other than "jackpot1" takes the second set. Three of "jackpot1" read +300%
    // damage, +30 kill exp, +150 gold and +150% prestige points.
    const JackpotShares s = kind->textKey == "jackpot1" ? JackpotShares{100, 10, 50, 50, ""} : JackpotShares{250, 15, 10, 125, "%"};
    // Counts stop at the caps long before these products leave an int; a larger stored count
    // still writes a saturated number, never a wrapped one.
    const auto times = [v](int share) { return getIntUseAmt(share, v); };
    return "Increase all tower damage by <color=yellow><b>+" + n0(times(s.dps)) + "%</b></color>, kill exp by <color=yellow><b>+" +
           n0(times(s.killExp)) + "</b></color>, gold drop by <color=yellow><b>+" + n0(times(s.gold)) + s.goldUnit +
           "</b></color>, and prestige points by <color=yellow><b>+" + n0(times(s.prestigePts)) + "%</b></color>.";
}

void ArtifactCell::updCell() {
    const GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || kind == nullptr) return;
    const int n = gm->*kind->count;
    // The sprite depends on ownership and the tint further down on the tier, so an owned artifact
    // in a closed tier has the cream frame, but faded.
    if (frame != nullptr) frame->sprite = n < 1 ? ui->frameBlack : ui->frameCream;
    if (n < 1) {
        engine::setText(levelText, "<i>(x" + std::to_string(n) + ")</i>");
        engine::setColor(levelText, UIManager::colorGreyLight200f);
    } else {
        // The cap is tested with >=, so a stored count above maxLevel is also marked as max.
        engine::setText(levelText, "(x" + std::to_string(n) + ")" + (n >= maxLevel ? " (max)" : ""));
        engine::setColor(levelText, UIManager::yellow);
    }
    engine::setText(descText, description(n));
    const bool open = ArtifactKinds::tierOpen(*gm, tierNum);
    engine::setColor(frame, open ? UIManager::white : UIManager::colorWhite200a);
    engine::setColor(icon, open ? UIManager::white : UIManager::colorWhite125a);
}
