#include <algorithm>
#include <array>
#include <string>

#include "_scripts/battle/SkillTitles.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/UtilityMethods.h"

// Skill descriptions: the catalogue's texts around the tier value scaled by skill power. The value
// is computed in single precision, as the description shows it: 250 x 1.1f is exactly 275.

std::string TowerManager::getSkillDesc(Tower& tower, int skillNum) {
    if (skillNum < 1 || skillNum > 4) return {};
    const std::array<const std::string*, 4> titles{&tower.towerInfo.skillTitle1, &tower.towerInfo.skillTitle2,
                                                   &tower.towerInfo.skillTitle3, &tower.towerInfo.skillTitle4};
    const std::string& title = *titles[static_cast<std::size_t>(skillNum - 1)];
    const SkillEntry* skill = SkillTitles::find(title);
    if (skill == nullptr) return {};
    const int tier = SkillTitles::tierOf(title);
    const auto& texts = skill->texts;
    auto text = [](std::initializer_list<std::string_view> parts) {
        std::string joined;
        for (std::string_view part : parts) joined += part;
        return joined;
    };

    if (skill->layout == SkillEntry::Layout::FixedTexts)
        return tier >= 1 && tier <= skill->tierCount ? std::string(texts[static_cast<std::size_t>(tier - 1)]) : "";
    const float sp = tower.getSkillBonusAmt(std::string(skill->kind));
    float v = SkillTitles::tierValue(*skill, tier) * sp;
    switch (skill->layout) {
        case SkillEntry::Layout::CappedValue: v = std::min(100.0f, v); break;
        case SkillEntry::Layout::TwoBounds: {
            // The low bound is a plain tier value; only the high bound grows with skill power.
            const float high = SkillTitles::highValue(*skill, tier) * sp;
            return text({texts[0], valueToString(SkillTitles::tierValue(*skill, tier)), texts[1], valueToString(high),
                         texts[2]});
        }
        case SkillEntry::Layout::RoundedValue: {
            // The tag gives whole energy: say so when the scaled value is not whole.
            const float rounded = UtilityMethods::roundFloat(v);
            if (v != rounded) return text({texts[0], valueToString(v), texts[2], valueToString(rounded), texts[3]});
            break;
        }
        default: break;
    }
    return text({texts[0], valueToString(v), texts[1]});
}
