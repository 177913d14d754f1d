#pragma once
// Shows one of several merchant models, chosen at random when the merchant is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Merchant {

class RandomMerchantCharacter : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> merchants;

    void OnCreated() override;
};

}  // namespace Merchant
