#pragma once
// The component at the root of every level template.
#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace Quarnel::Leveling {

class ALevel : public engine::Component {
public:
    const std::string& Name() const { return name; }

    // Called by the loader right after the copy has been created (its creation callbacks have run),
    // with the name of the template it was copied from.
    virtual void OnLevelLoaded(const std::string& templateName) = 0;

protected:
    void SetName(std::string value) { name = std::move(value); }

private:
    std::string name;
};

}  // namespace Quarnel::Leveling
