// The no-internet popup. The switchboard opens it when the main scene starts and whenever the home screen opens; on
// being shown it asks ShowInternet whether the network is reachable and closes at once if so, so a player sees it
// only while offline. Accept checks again; the second button reloads the home screen's cross promotion.
#pragma once

#include "framework/popups/popup_base.h"

namespace throng {

class PopupNointernet : public PopupBaseT {
public:
    void _Onclick_Accept();
    void _onlickMusic();
    void _Onclicktragin();

    void OnEnable() override { _Onclick_Accept(); }
};

/// Reads the device's reachability and shows or hides the popup by it.
class ShowInternet : public Component {
public:
    static inline Handle<ShowInternet> instance;

    void ShowInternetPopUp();

    void OnCreate() override { instance = this; }
};

}  // namespace throng
