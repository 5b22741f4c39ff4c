// The four popups that tell how a store purchase ended: success or failure, for a gem pack or a PvP-coin pack. The
// services switch one on when the store answers, after granting what was bought; a button closes it.
// purchase_layout.cpp builds them; one family, the members differ as Kind says.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/audio/music.h"
#include "framework/popups/popup_base.h"
#include "framework/saves/saved_value.h"

namespace throng {

class PurchaseResult : public PopupBaseT {
public:
    Handle<ui::Text> txt_Value;  ///< "+" and the amount; successes only.
    Handle<ui::Text> txt_nameBucket, txt_nameMount;
    Handle<ui::Image> img_Bucket, img_MountTain;  ///< Shown by successes only.
    std::vector<Handle<Node>> lst_FxWin;
    std::vector<Handle<Node>> lst_Skeleton;  ///< Banners; each plays its entrance when it comes on.

    void Close() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    struct Kind {
        bool success;
        const SavedFlag* secondPack;  ///< Set by the services: true for pack 2, the mountain.
        int (*amount)();              ///< What the pack holds.
        bool buildFrame;              ///< Also frames the advert in the building scene.
    };

    explicit PurchaseResult(Kind kind) : kind(kind) {}

private:
    static constexpr float kEffectsTime = 3;

    Kind kind;
};

class PurchasesuccessGem : public PurchaseResult {
public:
    PurchasesuccessGem();
    static inline Handle<PurchasesuccessGem> Instance;
    void OnCreate() override { Instance = this; }
};

class PurchaseSuccesCoinPvP : public PurchaseResult {
public:
    PurchaseSuccesCoinPvP();
    static inline Handle<PurchaseSuccesCoinPvP> Instance;
    void OnCreate() override { Instance = this; }
};

class PurchasefailGems : public PurchaseResult {
public:
    PurchasefailGems();
    static inline Handle<PurchasefailGems> Instance;
    void OnCreate() override { Instance = this; }
};

class PurchaseFailCoinPvP : public PurchaseResult {
public:
    PurchaseFailCoinPvP();
    static inline Handle<PurchaseFailCoinPvP> Instance;
    void OnCreate() override { Instance = this; }
};

}  // namespace throng
