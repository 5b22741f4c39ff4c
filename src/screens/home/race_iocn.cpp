/*
 * Resets the run's level bar whenever it is enabled and hands its slider to the road manager, and
 * writes the saved coin and gem totals into the counters.
 */
#include "screens/home/race_iocn.h"

#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "runner/road/road_manager.h"

namespace throng {

void RaceIocn::OnEnable() {
    txt_textlevel->SetNumber(VariableSystem::currentLevel.Get());
    slider->SetValue(0);
    // Done at each enabling, so the road manager present then gets this slider.
    if (auto road = RoadManager::Instance()) road->progessSider = slider;
}

void UIText::OnEnable() {
    SetTextCoin();
    SetTextGem();
}

void UIText::SetTextCoin() {
    if (txt_Coin) txt_Coin->Set(Formatting_Number::prettyCurrency(VariableSystem::currentCoin.Get()));
}

void UIText::SetTextGem() {
    if (txt_Gem) txt_Gem->Set(Formatting_Number::prettyCurrency(VariableSystem::currentGem.Get()));
}

}  // namespace throng
