/*
 * Fills a text with the store's price for one product, asking the store to refresh its prices
 * before reading.
 */
#include "services/store/localize_price.h"

#include "platform/store.h"

namespace throng {

void LocalizePrice::OnCreate() {
    if (!localizePrice) localizePrice = node().TryGet<ui::Text>();
}

void LocalizePrice::OnEnable() {
    if (!isOnable) return;
    store::RefreshPrices();
    Retrieve();
}

void LocalizePrice::Retrieve() {
    // Looked up again in case Retrieve runs before OnCreate.
    if (!localizePrice) localizePrice = node().TryGet<ui::Text>();
    if (localizePrice) localizePrice->Set(store::PriceText(std::string(NameOf(idProduct))));
}

void LocalizePrice::OnSetLocalize() {
    store::RefreshPrices();
    Retrieve();
}

}  // namespace throng
