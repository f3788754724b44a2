// The general tab of the tower details: the header, the four skill rows, the stats and the cards.
#include <algorithm>
#include <array>
#include <string>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// A skill box's height: an empty third or fourth skill gives it back.
constexpr float kSkillBoxHeight = 112.0f;

// A double also holds the int values passed in here exactly, so one helper serves the level, the
// kill count and the card counts.
std::string n0(double value) { return platform::Culture::format(value, "n0"); }

// The outline is a component of its own on the graphic's object, so switching it leaves the
// graphic's sprite and color alone. A null graphic, or one without an outline, is skipped.
void outline(engine::UiGraphic* graphic, bool on) {
    if (graphic == nullptr) return;
    if (auto* o = graphic->gameObject().getComponent<engine::Outline>()) o->setEnabled(on);
}

}  // namespace

// Sets the sprite, color and outline in both cases, because the same star is painted again for the
// next tower and must be able to go dark after having been lit.
void TowerDetailsPanel::paintStar(engine::Image* star, bool reached) {
    const UIManager* ui = UIManager::Instance;
    if (star == nullptr || ui == nullptr) return;
    star->sprite = reached ? ui->starYellow : ui->starBlack;
    star->color = reached ? UIManager::white : UIManager::colorWhite200a;
    outline(star, reached);
}

// Redraws the whole tab from selectedTower. With no tower or no UIManager it returns before
// touching anything, so the tab keeps what it last drew. The helpers below take the tower by
// reference and rely on this null check.
void TowerDetailsPanel::updGeneral() {
    Tower* tower = selectedTower;
    const UIManager* ui = UIManager::Instance;
    if (tower == nullptr || ui == nullptr) return;
    // A tower without char info is still drawn, with empty strings in place of its icon and name.
    const TowerCharInfo* look = tower->towerCharInfo;
    if (towerIcon != nullptr) towerIcon->sprite = look != nullptr ? look->towerIcon : std::string();
    setText(towerName, look != nullptr ? look->towerName : std::string());
    const int rarity = tower->towerInfo.rarity, type = tower->towerInfo.towerType;
    if (rarityText != nullptr) {
        rarityText->text = UIManager::getRarityText(rarity);
        rarityText->color = UIManager::getRarityColor(rarity);
    }
    if (typeIcon != nullptr) {
        typeIcon->sprite = ui->getTowerTypeIcon(type);
        typeIcon->color = UIManager::getTowerTypeColor(type);
    }
    if (typeText != nullptr) {
        typeText->text = UIManager::getTowerTypeText(type);
        typeText->color = UIManager::getTowerTypeColor(type);
    }
    setText(evolutionText, std::to_string(tower->evolveLvl));
    // Level 1 leaves both stars dark, level 2 lights star2 only, and level 3 or more lights both.
    paintStar(star2, tower->evolveLvl > 1);
    paintStar(star3, tower->evolveLvl > 2);

    drawSkillRows(*tower);
    layOutSkillBoxes(*tower);
    drawStats(*tower);
    drawCards(*tower);
}

// Fills the rows from parallel arrays in which entry i belongs to skillRows[i]. The arrays hold
// four entries, so skillRows must not grow past four without them. The tower's own calls count
// skills from 1, hence n = i + 1.
void TowerDetailsPanel::drawSkillRows(Tower& tower) {
    const std::array<const std::string*, 4> titles{&tower.towerInfo.skillTitle1, &tower.towerInfo.skillTitle2,
                                                   &tower.towerInfo.skillTitle3, &tower.towerInfo.skillTitle4};
    const std::array<float, 4> timers{tower.skillCooldownTimer1, tower.skillCooldownTimer2, tower.skillCooldownTimer3,
                                      tower.skillCooldownTimer4};
    const std::array<bool, 4> bossOnly{tower.skillBossOnly1, tower.skillBossOnly2, tower.skillBossOnly3, tower.skillBossOnly4};
    // The look of a boss-only button that cannot be used: not tappable, dimmed, without check mark
    // or outline. It serves skills without a cooldown and, in the last loop, the restoring ones.
    // That loop has to come second: the first one lights the button of a skill with a cooldown and
    // would undo the dimming.
    auto deadButton = [](SkillRow& row) {
        if (row.bossOnlyButton != nullptr) row.bossOnlyButton->interactable = false;
        if (row.bossOnlyImage != nullptr) row.bossOnlyImage->color = UIManager::colorWhite125a;
        if (row.bossOnlyText != nullptr) row.bossOnlyText->color = UIManager::colorWhite125a;
        engine::setShown(row.bossOnlyCheck, false);
        outline(row.bossOnlyImage, false);
    };
    for (std::size_t i = 0; i < skillRows.size(); ++i) {
        SkillRow& row = skillRows[i];
        const int n = static_cast<int>(i) + 1;
        setText(row.title, *titles[i]);
        setText(row.level, "");
        setText(row.desc, TowerManager::getSkillDesc(tower, n));
        // A skill that fires has a cooldown; one that never does is always active.
        if (timers[i] < Tower::passiveCooldown) {
            // The timer only decides which case applies; the number shown comes from
            // getSkillCooldownTime, with one decimal.
            setText(row.cooldown, "Cooldown: <b><color=cyan>" + platform::Culture::format(tower.getSkillCooldownTime(n), "f1") +
                                      "s</color></b>");
            // Each property that deadButton changes is set back here. The rows are reused from
            // tower to tower, so one left out would stay dimmed after a tower whose skill in this
            // row was passive.
            if (row.bossOnlyButton != nullptr) row.bossOnlyButton->interactable = true;
            if (row.bossOnlyImage != nullptr) row.bossOnlyImage->color = UIManager::white;
            if (row.bossOnlyText != nullptr) row.bossOnlyText->color = UIManager::white;
            outline(row.bossOnlyImage, true);
            engine::setShown(row.bossOnlyCheck, bossOnly[i]);
        } else {
            setText(row.cooldown, "Cooldown: <b><color=cyan>always active</color></b>");
            deadButton(row);
        }
    }
    // A restoring skill refreshes others; keeping it for bosses would only waste it.
    for (std::size_t i = 0; i < skillRows.size(); ++i)
        if (titles[i]->find("Restore") != std::string::npos) deadButton(skillRows[i]);
}

// Closes the gap that a missing third or fourth skill leaves. It indexes rows 0 to 3 directly, so
// skillRows must hold at least four. The first two boxes are shown whether or not their titles are
// filled.
void TowerDetailsPanel::layOutSkillBoxes(Tower& tower) {
    float d = 0.0f;
    const bool third = !tower.towerInfo.skillTitle3.empty(), fourth = !tower.towerInfo.skillTitle4.empty();
    engine::setShown(skillRows[0].box, true);
    engine::setShown(skillRows[1].box, true);
    engine::setShown(skillRows[2].box, third);
    engine::setShown(skillRows[3].box, fourth);
    // With three skills d is 112, with two it is 224, and with all four it stays 0 and the scene's
    // layout returns.
    if (!third) d += kSkillBoxHeight;
    if (!fourth) d += kSkillBoxHeight;
    // Zero means not measured yet. The scene's values are taken once, before the first write
    // below, and each layout subtracts from them. Subtracting from the current size instead would
    // shrink the panel again at each redraw: two draws of a three-skill tower would take off 224
    // rather than 112.
    if (contentSizeInit == 0.0f && generalContent != nullptr) contentSizeInit = generalContent->rect.sizeDelta.y;
    if (skillsPanelSizeInit == 0.0f && skillsPanel != nullptr) skillsPanelSizeInit = skillsPanel->rect.sizeDelta.y;
    if (statsPanelPosInit == 0.0f && statsPanel != nullptr) statsPanelPosInit = statsPanel->rect.anchoredPosition.y;
    if (cardsPanelPosInit == 0.0f && cardsPanel != nullptr) cardsPanelPosInit = cardsPanel->rect.anchoredPosition.y;
    // The canvas is y-down: the boxes below move up by d.
    if (generalContent != nullptr) generalContent->rect.sizeDelta.y = contentSizeInit - d;
    // The skills panel loses the same d by which the stats and cards panels move, so the spacing
    // between the three stays as the scene set it.
    if (skillsPanel != nullptr) skillsPanel->rect.sizeDelta.y = skillsPanelSizeInit - d;
    if (statsPanel != nullptr) statsPanel->rect.anchoredPosition.y = statsPanelPosInit - d;
    if (cardsPanel != nullptr) cardsPanel->rect.anchoredPosition.y = cardsPanelPosInit - d;
}

// One text holds all eight values, so their order in the array is their order on screen. Another
// stat needs the array's size raised too.
void TowerDetailsPanel::drawStats(Tower& tower) {
    const std::array<std::string, 8> lines{
        n0(tower.level),
        UIManager::shortNumber(tower.getDmg(true, false)),
        UIManager::shortNumber(tower.getDps(true, false, tower.levelDps)),
        platform::Culture::format(tower.getCritChance(true, false), "f2") + "%",
        UIManager::shortNumber(tower.getCritDmg(true, false)),
        platform::Culture::format(tower.getAttSpeed(true, false), "f2") + "s",
        platform::Culture::format(tower.getRange(false, 1.0f), "f2") + "m",
        n0(tower.statKills),
    };
    // The line break goes before each value but the first, so the text does not end in an empty
    // line.
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    setText(statsText, joined);
}

// The first card is not a repeat, so 7 cards count as 6. The lower bound of 0 covers a tower
// without cards, which would otherwise give -1.
void TowerDetailsPanel::drawCards(Tower& tower) {
    const int repeat = std::max(tower.cards - 1, 0);
    const float bonus = TowerManager::Instance->getRepeatCardDpsBonus(tower, repeat);
    setText(cardsRepeatText, "Repeat Cards: <b>x" + UIManager::shortNumber(repeat) + "</b>\nBonus DPS: <b><color=yellow>+" +
                                 UIManager::shortNumber(bonus) + "%</color></b>");
    // 100 x the milestone level - 100 can pass the int range; the double holds it exactly.
    const double packBonus = 100.0 * tower.cardsMilestoneLevel - 100.0;
    // Milestone level 1 stands for no completed pack: it shows x0 and +0%, while level 3 shows x2
    // and +200%.
    setText(cardsPackText, "Completed Packs: <b>x" + n0(static_cast<double>(tower.cardsMilestoneLevel) - 1.0) +
                               "</b>\nBonus DPS: <b><color=yellow>+" + UIManager::shortNumber(packBonus) + "%</color></b>");
    // Progress is counted within the current milestone, not from zero. With 16 cards, a last
    // milestone at 10 and the next at 30, repeat is 15, done is 5 and span is 20, so the bar
    // stands at 0.25 and its text reads 5 / 20 cards.
    const double done = static_cast<double>(repeat) - tower.cardsMilestoneLastAmt;
    const double span = static_cast<double>(tower.cardsMilestoneNextReq) - tower.cardsMilestoneLastAmt;
    // A span of zero or less shows a full bar and avoids the division.
    if (cardsSlider != nullptr) cardsSlider->setValue(span > 0.0 ? static_cast<float>(done / span) : 1.0f);
    setText(cardsSliderText, n0(done) + " / " + n0(span) + " cards");
}
