/*
 * Makes the advert panel known to the type registry by name, with its fields and its Close action.
 * The joystick is not marked required, and the panel checks it for null before each use.
 */
#include "Scripts/UI/AdvertTypes.h"

#include "Scripts/UI/AdvertPanel.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"

void RegisterAdvertTypes(engine::TypeRegistry& types) {
    types.Component<UI::AdvertPanel>("UI.AdvertPanel")
        .Field("panel", &UI::AdvertPanel::panel).Required()
        .Field("countdown", &UI::AdvertPanel::countdown).Required()
        .Field("closeButton", &UI::AdvertPanel::closeButton).Required()
        .Field("joystick", &UI::AdvertPanel::joystick)
        .Field("countdownSeconds", &UI::AdvertPanel::countdownSeconds)
        .Action("Close", &UI::AdvertPanel::Close);
}
