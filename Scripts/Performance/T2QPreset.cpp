/*
 * Turns shadows off through the engine's global quality setting.
 */
#include "Scripts/Performance/T2QPreset.h"

#include "engine/render/Quality.h"

void T2QPreset::Apply() { engine::Quality::SetShadows(engine::ShadowQuality::Disable); }
