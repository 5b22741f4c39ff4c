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

/// A member of the family, with the instance by which the services reach it.
template <class Self>
class PurchaseResultOf : public PurchaseResult {
public:
    static inline Handle<Self> Instance;
    void OnCreate() override { Instance = static_cast<Self*>(this); }

protected:
    using PurchaseResult::PurchaseResult;
};

class PurchasesuccessGem : public PurchaseResultOf<PurchasesuccessGem> {
public:
    PurchasesuccessGem();
};

class PurchaseSuccesCoinPvP : public PurchaseResultOf<PurchaseSuccesCoinPvP> {
public:
    PurchaseSuccesCoinPvP();
};

class PurchasefailGems : public PurchaseResultOf<PurchasefailGems> {
public:
    PurchasefailGems();
};

class PurchaseFailCoinPvP : public PurchaseResultOf<PurchaseFailCoinPvP> {
public:
    PurchaseFailCoinPvP();
};

}  // namespace throng
