#pragma once

#include "engine/scene/component.h"

namespace velmora::commerce {

/// Shows the way to buy an expansion, or the way to use it once the player has it. With the expansion switched off
/// it shows neither. It follows purchases also while its own object is inactive.
class ExpansionEnabler final : public Component {
public:
    explicit ExpansionEnabler(std::string productId = {}) : productId(std::move(productId)) {}

    std::string productId;
    std::vector<Ref<Object>> whileForSale;
    std::vector<Ref<Object>> whileOwned;
    /// Shown in both cases.
    std::vector<Ref<Object>> whileEnabled;

private:
    void OnCreated() override;
    void Refresh();
};

}  // namespace velmora::commerce
