// The challenges tab's badges and the check of its achievement cells.
#include <set>
#include <string>

#include "_scripts/menus/AchievementCell.h"
#include "_scripts/record/AchievementLadders.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBinding.h"

namespace {

// Acts only on a real change, so callers may repeat the same state freely; a null badge is
// ignored.
void showWhenChanged(engine::GameObject* badge, bool shown) {
    if (badge != nullptr && badge->activeSelf() != shown) badge->setActive(shown);
}

}  // namespace

// The badge is a member pointer resolved against Instance, so without a screen the call does
// nothing.
void UIManager::setChallengeBadge(engine::GameObject* UIManager::*badge, bool shown) {
    UIManager* screen = Instance;
    if (screen == nullptr) return;
    showWhenChanged(screen->*badge, shown);
    // Runs after the badge itself is set, because it reads both badges back: with achievements
    // turned off and missions still on, the shared icon stays lit.
    showWhenChanged(screen->chalNotifIcon, isShown(screen->chalAchNotifIcon) || isShown(screen->chalMisNotifIcon));
}

// An empty list passes unchecked. Otherwise the cell ids must be unique and cover every ladder; a
// cell whose id matches no ladder is accepted.
void UIManager::checkConfigured(engine::SceneBinding& binding) {
    if (listAchCells.empty()) return;
    std::set<std::string> named;
    for (const engine::GameObject* object : listAchCells) {
        const AchievementCell* cell = object->getComponent<AchievementCell>();
        if (cell == nullptr) binding.fail("UIManager.listAchCells: \"" + object->name() + "\" has no AchievementCell");
        if (!named.insert(cell->cellId).second)
            binding.fail("UIManager.listAchCells: \"" + object->name() + "\" repeats the cellId \"" + cell->cellId + "\"");
    }
    // Needs the complete set of ids, hence a second pass.
    for (const AchievementLadder& ladder : AchievementLadder::all())
        if (!named.contains(std::string(ladder.id)))
            binding.fail("UIManager.listAchCells: no cell has the cellId \"" + std::string(ladder.id) + "\"");
}
