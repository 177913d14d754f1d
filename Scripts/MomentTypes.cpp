/*
 * Registers the components behind the death, win, exit and hover effects, so that content can
 * refer to them by name. Class namespaces become dotted prefixes in those names, as in
 * "UI.ScreenFlash". Timings and strengths are plain optional fields, while the references marked
 * as required are the ones content has to fill in.
 */
#include "Scripts/MomentTypes.h"

#include "Scripts/CameraShake.h"
#include "Scripts/CharacterDeathEffect.h"
#include "Scripts/DeathMoment.h"
#include "Scripts/GamePipelineHandler.h"
#include "Scripts/GameplayMisc/ExitShine.h"
#include "Scripts/HoverBob.h"
#include "Scripts/UI/ScreenFlash.h"
#include "Scripts/UI/WinBanner.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Group.h"

void RegisterMomentTypes(engine::TypeRegistry& types) {
    types.Component<CameraShake>("CameraShake")
        .Field("duration", &CameraShake::duration)
        .Field("amplitude", &CameraShake::amplitude)
        .Action("Shake", &CameraShake::Shake);
    // Registered ahead of DeathMoment, which has a `flash` field of its own. The Flash action
    // makes the effect callable by name as well.
    types.Component<UI::ScreenFlash>("UI.ScreenFlash")
        .Field("group", &UI::ScreenFlash::group).Required()
        .Field("peakAlpha", &UI::ScreenFlash::peakAlpha)
        .Field("riseTime", &UI::ScreenFlash::riseTime)
        .Field("fallTime", &UI::ScreenFlash::fallTime)
        .Action("Flash", &UI::ScreenFlash::Flash);
    types.Component<DeathMoment>("DeathMoment")
        .Field("deathEffect", &DeathMoment::deathEffect).Required()
        .Field("cameraShake", &DeathMoment::cameraShake).Required()
        .Field("flash", &DeathMoment::flash).Required();
    // Show, hold and hide times are separate fields, so each phase can be tuned alone. `kick` is
    // not marked required, unlike `pipeline` and `group`.
    types.Component<UI::WinBanner>("UI.WinBanner")
        .Field("pipeline", &UI::WinBanner::pipeline).Required()
        .Field("group", &UI::WinBanner::group).Required()
        .Field("showTime", &UI::WinBanner::showTime)
        .Field("holdTime", &UI::WinBanner::holdTime)
        .Field("hideTime", &UI::WinBanner::hideTime)
        .Field("kick", &UI::WinBanner::kick);
    types.Component<GameplayMisc::ExitShine>("GameplayMisc.ExitShine")
        .Field("beam", &GameplayMisc::ExitShine::beam).Required()
        .Field("riseTime", &GameplayMisc::ExitShine::riseTime);
    types.Component<HoverBob>("HoverBob")
        .Field("target", &HoverBob::target).Required()
        .Field("height", &HoverBob::height)
        .Field("period", &HoverBob::period);
}
