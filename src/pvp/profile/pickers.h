// The avatar and country pickers: pages of nine pictures, the stored one ticked. A tap stores the item's index, and
// the change, told on the bus, makes every shown item check itself again, so one tick shows.
#pragma once

#include <any>

#include "engine/ui/controls.h"
#include "framework/events/event_name.h"
#include "framework/popups/popup_base.h"

namespace throng {

/// One entry of either picker. Its index is its page's place among the pages times nine, plus its place on its page.
class PickerItem : public Component {
public:
    static constexpr int kPerPage = 9;

    Handle<ui::Button> button;
    Handle<Node> tickImage, imgBgTick;

    int ID() const;
    void CheckInfor(EventName key, const std::any& data);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

protected:
    /// What differs between the pickers.
    virtual EventName ChangeEvent() const = 0;
    virtual int Stored() const = 0;
    virtual void Store(int id) const = 0;
    /// After each check, chosen or not.
    virtual void Checked(bool chosen) = 0;
    /// Stores this item's index.
    void Click();
};

class ItemAvatar : public PickerItem {
public:
    Handle<ui::Image> imgAvatar;
    void OnItemAvatarClick() { Click(); }

protected:
    EventName ChangeEvent() const override { return EventName::OnChangeAvatar; }
    int Stored() const override;
    void Store(int id) const override;
    void Checked(bool chosen) override;
};

class ItemCountry : public PickerItem {
public:
    Handle<ui::Image> imgFlag;
    void OnItemCountryClick() { Click(); }

protected:
    EventName ChangeEvent() const override { return EventName::OnChangeCountry; }
    int Stored() const override;
    void Store(int id) const override;
    void Checked(bool chosen) override;
};

class PopupChooseAvatar : public PopupBase {
public:
    Handle<ui::PageView> snap;
    Handle<ui::Button> btnApply;

    /// Starts on the page of the stored avatar.
    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void CloseChooseAvatar();
};

class PopupChooseCountry : public PopupBase {
public:
    Handle<ui::PageView> snap;
    Handle<ui::Button> btnApply;

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    /// Also takes itself off the apply button.
    void Close();
};

}  // namespace throng
