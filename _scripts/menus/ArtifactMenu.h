#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ArtifactCell;

namespace engine {
class Button;
class GameObject;
class Image;
class Outline;
class Text;
}  // namespace engine

// The artifacts panel: the claim box (one artifact per ten highest waves), the shuffle box (every
// artifact drawn again for gems), and six tier blocks of artifact cells, each closed tier under a
// strip that tells the wave it opens at. A claim shows what was found in the found-artifact panel.
class ArtifactMenu : public engine::Component {
public:
    // ---- The claim box ----
    engine::Image* newArtFrame = nullptr;
    engine::Text* newArtNum = nullptr;
    engine::Text* newArtInfo = nullptr;
    engine::Button* newArtButton = nullptr;
    engine::Text* newArtButtonText = nullptr;
    // ---- The shuffle box ----
    // Artifacts owned, counted at each redraw.
    int numArtifacts = 0;
    engine::Text* shuffleDesc = nullptr;
    engine::Button* shuffleButton = nullptr;
    engine::Image* shuffleButtonIcon = nullptr;
    engine::Text* shuffleButtonText = nullptr;
    // The 37 cells, in the order of the scene's cell table.
    std::vector<ArtifactCell*> listCells;

    // The scroll content and its height, and the blocks of tiers 3 to 6 and their places, as laid
    // out in the scene (captured at the first redraw).
    engine::GameObject* rectContent = nullptr;
    float initSizeContent = 0.0f;
    struct Block {
        engine::GameObject* rect = nullptr;
        float initPos = 0.0f;
    };
    // blocks[tierNum - 3] for tiers 3 to 6.
    std::array<Block, 4> blocks;
    // covers[tierNum - 2]: the strip over each of tiers 2 to 6 while it is closed.
    std::array<engine::GameObject*, 5> covers{};

    // ---- The found-artifact panel (the main screen's newArtifactPanel) ----
    engine::GameObject* newArtPanel = nullptr;
    // newArtStars[k] and newArtOutlines[k] belong to star k + 2 (stars 2 to 5).
    std::array<engine::Image*, 4> newArtStars{};
    std::array<engine::Outline*, 4> newArtOutlines{};
    engine::Image* newArtIcon = nullptr;
    engine::Text* newArtTitle = nullptr;
    engine::Text* newArtTier = nullptr;
    engine::Text* newArtDesc = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: redrawn.
    void onEnable() override;

    void updPanel();
    // The claim button: one artifact, when one is still pending; otherwise only redraws.
    void newArtifactButton();
    // Draws one artifact and adds it to its count; its id, or "" when no kind can take another
    // (then nothing is drawn).
    std::string getNewArtifact();
    // The shuffle button: asks in the reroll box.
    void clickedShuffleButton();
    // The reroll box's Confirm: every artifact drawn again, when the gems and the open kinds'
    // caps still allow it; otherwise only redraws.
    void doShuffle();

    // Fills the found-artifact panel from the cell of that id and shows it.
    void showFound(const std::string& id);

    // The states the buttons show and the clicks re-check.
    bool claimOffered() const;
    bool shuffleOffered() const;

private:
    void readCellTable(const nlohmann::json& table, engine::SceneBinding& binding);
    void layOutTiers();
};
