#pragma once
#include "Scripts/Performance/IQualityPreset.h"

// Tier 2: no shadows (the shadow map is not drawn at all).
class T2QPreset final : public IQualityPreset {
public:
    void Apply() override;
};
