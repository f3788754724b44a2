// Kill experience filling a tower's evolution bar, with its floating text.
#include <string>

#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Short forms start where the grouped digits would grow too long for the text.
constexpr double kShortFormFrom = 100000.0;

std::string expText(double expAmt, bool is2x, bool is10x) {
    std::string text = "+";
    text += expAmt < kShortFormFrom ? platform::Culture::format(expAmt, "n0") : UIManager::shortNumber(expAmt);
    text += " exp";
    if (is2x && is10x)
        text += " <i>(12x)</i>";
    else if (is10x)
        text += " <i>(10x)</i>";
    else if (is2x)
        text += " <i>(2x)</i>";
    return text;
}

engine::Color expColor(bool is2x, bool is10x) {
    if (is10x) return UIManager::colorExp10xText;
    if (is2x) return UIManager::colorExp2xText;
    return UIManager::colorExpText;
}

}  // namespace

void Tower::giveExp(double expAmt, int fontSize, bool isBoss, bool is2x, bool is10x) {
    GameManager& gm = *GameManager::Instance;
    evolveCurrExp += expAmt;
    gm.statCurrRunExp += expAmt;
    if (gm.settingsTextKillExp) showExp(expAmt, fontSize, isBoss, is2x, is10x);
    if (expAmt <= 0.0 || evolveCurrExp < evolveNextExp) return;
    // Every positive gift to a full bar repeats the notice; the death handling sends 0 to a full bar.
    evolveCurrExp = evolveNextExp;
    UIManager& ui = *UIManager::Instance;
    const std::string name = towerCharInfo != nullptr ? towerCharInfo->towerName : std::string();
    ui.doNotification("<b><color=cyan>" + name + "</color></b> is ready to <b><color=yellow>Evolve</color></b>!",
                      ui.evolveSprite, "");
    TowerManager::Instance->checkEvolveParticles();
}

// A gift of 0 (the bar was full) shows the ready-to-evolve marker instead of a text.
void Tower::showExp(double expAmt, int fontSize, bool isBoss, bool is2x, bool is10x) {
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (pools == nullptr) return;
    const std::vector<GoldTextTemplate*>& pool =
        expAmt == 0.0 ? pools->readyToEvolve : isBoss ? pools->textExpBoss : pools->textExp;
    GoldTextTemplate* shown = ObjectPoolManager::getGoldText(pool);
    if (shown == nullptr) return;
    if (expAmt != 0.0 && shown->text != nullptr) {
        shown->text->text = expText(expAmt, is2x, is10x);
        shown->text->color = expColor(is2x, is10x);
        shown->text->fontSize = static_cast<float>(fontSize);
    }
    shown->spawnAt(floatingTextPoint());
}

engine::Vec3 Tower::floatingTextPoint() {
    engine::Random& random = engine().random;
    const float x = random.range(-0.2f, 0.2f);
    const float y = random.range(0.2f, 0.6f);
    return gameObject().worldPosition() + engine::Vec3{x, y, 0.0f};
}
