// The in-app store, and its stand-in: a modal sheet that says a test purchase charges nothing, with Buy and Cancel.
// Every purchase gets exactly one answer, on a later frame; a second one asked for while the sheet is up fails.
#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace throng::store {

/// `done` gets true when the product was bought.
void Buy(const std::string& productId, Callback<bool> done);
/// Takes the price texts afresh from the catalogue.
void RefreshPrices();
/// "" for a product the catalogue does not hold.
std::string PriceText(const std::string& productId);

/// The sheet's buttons, for the player and the tests.
void AnswerSheet(bool buy);
bool SheetIsOpen();

}  // namespace throng::store
