// A price label of a store pack: it shows the store's price text of its product, fetched afresh when it comes on.
#pragma once

#include "engine/ui/graphics.h"
#include "services/facade/wq_interface.h"

namespace throng {

class LocalizePrice : public Component {
public:
    IAP_Product idProduct = IAP_Product::vr5m_gempack1;
    Handle<ui::Text> localizePrice;  ///< The label's text; its own node's if unset.
    bool isOnable = true;            ///< Refresh whenever the label comes on.

    void OnCreate() override;
    void OnEnable() override;

    void Retrieve();
    void OnSetLocalize();
};

}  // namespace throng
