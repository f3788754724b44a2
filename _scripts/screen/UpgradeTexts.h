#pragma once
#include <optional>
#include <span>
#include <string_view>

// The texts that name and explain an upgrade, keyed by the upgrade key that the research, artifact,
// perk, tech, gem-shop, tournament and talent cells share. Keys are compared exactly
// (case-sensitive). These are plain data; UIManager turns them into what the screens show.
class UpgradeTexts {
public:
    struct Title {
        std::string_view key;
        std::string_view title;
    };
    // The icon of a key is one of UIManager's sprite fields, named here as the scene names it.
    struct Icon {
        std::string_view key;
        std::string_view spriteField;
    };
    // A description is `before`, then the caller's amount, then `after`; a row that takes no
    // amount is `before` alone.
    struct Description {
        std::string_view key;
        std::string_view before;
        std::string_view after;
        bool takesAmount = true;
    };

    static std::span<const Title> titles();
    static std::span<const Icon> icons();
    static std::span<const Description> descriptions();

    // Empty for an unknown key.
    static std::string_view title(std::string_view key);
    static std::optional<std::string_view> iconSpriteField(std::string_view key);
    static const Description* description(std::string_view key);
};
