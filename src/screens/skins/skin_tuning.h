// The skins' economy as the designers set it in assets/data/screens/skins.json, read and checked once.
#pragma once

#include <vector>

namespace throng {

struct SkinTuning {
    struct Price {
        int base;
        int perUnlock;
        int For(int unlocks) const { return base + perUnlock * unlocks; }
    };

    std::vector<int> progressSkins;  ///< Skin numbers, in the order level progress earns them.
    Price page1, page2;
    float rouletteStep;  ///< Seconds.
    int advertCoins;

    static const SkinTuning& Get();
};

}  // namespace throng
