#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class GameManager;
class GemsCell;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The gem shop of the store: the three resource packs, which turn gems into gold, energy, prestige
// points and tech points at once, and the 14 gem upgrades. Pack contents grow with the player's
// progress, so they are worked out again at every redraw and at the click.
class GemsMenu : public engine::Component {
public:
    // The 14 cells, in the order of the scene's cell table.
    std::vector<GemsCell*> listCells;
    // Pack n = 1..3 at [n - 1]: its four content lines and its buy button.
    struct ResPack {
        engine::Text* gold = nullptr;
        engine::Text* blocks = nullptr;
        engine::Text* prestigePts = nullptr;
        engine::Text* techPts = nullptr;
        engine::Button* button = nullptr;
        engine::Image* buttonIcon = nullptr;
        engine::Text* buttonText = nullptr;
    };
    std::array<ResPack, 3> resPacks;
    // Real seconds since the last gem check, and the gems at the last redraw.
    float updTimer = 0.0f;
    int savedGems = 0;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: redrawn.
    void onEnable() override;
    // Once a second while shown, a redraw when the gems moved: gems earned with the shop open light
    // the buttons they now pay.
    void update() override;

    void updPanel();
    void updAllCells();
    // Buys pack 1, 2 or 3 when the gems still reach its price; its contents are worked out at the
    // click. Any other number is a caller's fault: logged, nothing bought.
    void buyResPack(int num);

    // The four content lines of pack n as the panel writes them ("<color=yellow>+1.50K</color> Gold").
    struct ResPackTexts {
        std::string gold, blocks, prestigePts, techPts;
    };
    // Raises highestEnergyReward as every energy-pack reckoning does.
    static ResPackTexts resPackTexts(GameManager& gm, int num);

private:
    void readCellTable(const nlohmann::json& table, engine::SceneBinding& binding);
};
