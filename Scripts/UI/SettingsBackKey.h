#pragma once
// Esc on a desktop and the Back key on a phone open the settings window, and close it when open.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace UI {

class Settings;

class SettingsBackKey : public engine::Component {
public:
    engine::Handle<Settings> settings;

    void OnFrame() override;
};

}  // namespace UI
