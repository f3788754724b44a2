#pragma once

// Picks the one of four per-type values that a tower type (1 damage, 2 support, 3 debuff,
// 4 special) selects; `none` for any other type.
template <class T>
const T& byTowerType(int towerType, const T& damage, const T& support, const T& debuff, const T& special,
                     const T& none) {
    switch (towerType) {
        case 1: return damage;
        case 2: return support;
        case 3: return debuff;
        case 4: return special;
        default: return none;
    }
}
