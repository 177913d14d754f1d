/*
 * Sets the engine's shadow quality to hard shadows only.
 */
#include "Scripts/Performance/T1QPreset.h"

#include "engine/render/Quality.h"

void T1QPreset::Apply() { engine::Quality::SetShadows(engine::ShadowQuality::HardOnly); }
