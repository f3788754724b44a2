// Kill experience filling a tower's evolution bar.
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"

void Tower::giveExp(double expAmt, int /*fontSize*/, bool /*isBoss*/, bool /*is2x*/, bool /*is10x*/) {
    evolveCurrExp += expAmt;
    GameManager::Instance->statCurrRunExp += expAmt;
    if (expAmt <= 0.0 || evolveCurrExp < evolveNextExp) return;
    // Every positive gift to a full bar repeats the notice; the death handling sends 0 to a full bar.
    evolveCurrExp = evolveNextExp;
    UIManager& ui = *UIManager::Instance;
    const std::string name = towerCharInfo != nullptr ? towerCharInfo->towerName : std::string();
    ui.doNotification("<b><color=cyan>" + name + "</color></b> is ready to <b><color=yellow>Evolve</color></b>!",
                      ui.evolveSprite, "");
    TowerManager::Instance->checkEvolveParticles();
}
