/*
 * Enters the settings window, its key handler and the sound switch into the type registry, tying
 * text names to member pointers and methods so that content can refer to them. The strings are
 * separate from the C++ names, so renaming a member and renaming its entry are two different
 * changes.
 */
#include "Scripts/UI/SettingsTypes.h"

#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/UI/Settings.h"
#include "Scripts/UI/SettingsBackKey.h"
#include "Scripts/UI/SoundSwitch.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"

void RegisterSettingsTypes(engine::TypeRegistry& types) {
    // The avatar comes by injection; the open and close controls call Show.
    auto settings = types.Component<UI::Settings>("UI.Settings")
                        .Field("restartButton", &UI::Settings::restartButton).Required()
                        .Field("on", &UI::Settings::on).Required()
                        .Field("off", &UI::Settings::off).Required()
                        .Field("resetButton", &UI::Settings::resetButton).Required()
                        .Field("quitButton", &UI::Settings::quitButton).Required()
                        .Field("window", &UI::Settings::window).Required()
                        .Action("Show", &UI::Settings::Show)
                        .Action("EnableNormalization", &UI::Settings::EnableNormalization)
                        .Action("Reset", &UI::Settings::Reset);
    // `character` has no Field entry because Inject supplies it. The operation is attached to the
    // registration result, which is why that is kept in `settings`.
    njector::AddInjectOperation(settings, &UI::Settings::Inject);
    types.Component<UI::SettingsBackKey>("UI.SettingsBackKey")
        .Field("settings", &UI::SettingsBackKey::settings).Required();
    // Both buttons are required here, yet SoundSwitch still checks each handle before using it.
    types.Component<UI::SoundSwitch>("UI.SoundSwitch")
        .Field("on", &UI::SoundSwitch::on).Required()
        .Field("off", &UI::SoundSwitch::off).Required()
        .Action("EnableSound", &UI::SoundSwitch::EnableSound);
}
