/*
 * The preset PerformanceOptimizer returns to once frames are fast enough.
 */
#pragma once
#include "Scripts/Performance/IQualityPreset.h"

// Tier 1: hard shadows.
class T1QPreset final : public IQualityPreset {
public:
    void Apply() override;
};
