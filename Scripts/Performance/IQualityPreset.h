#pragma once
// One set of drawing-quality settings the optimizer can switch to.
class IQualityPreset {
public:
    virtual ~IQualityPreset() = default;
    virtual void Apply() = 0;
};
