// The frame beside result, shortage, purchase-failure, settings and rating popups that holds the medium-rectangle
// advert. Showing it shows the advert; hiding it hides the advert and asks for a fresh one. Its border is drawn only
// while an advert fills it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

struct OtherGameData {
    Sprite banner;
    std::string name;
    std::string link;
};

class PopupFakeMrec : public PopupBase {
public:
    std::vector<OtherGameData> otherGameData;
    Handle<ui::Text> nameGameText;
    Handle<ui::Image> bannerImage;
    Handle<ui::Button> downloadButon;
    std::string currentLink;
    bool isCheckShow = false;
    Handle<Node> border;

    void Show(std::any _data = {}, float _delay = 0, Action _actionOnStart = {}, Action _actionOnClose = {}) override;
    void Hide() override;
    void OnLateFrame() override;
    void AddLinkForButton();
};

PopupFakeMrec& BuildPopupFakeMrec(Node& canvas);

}  // namespace throng
