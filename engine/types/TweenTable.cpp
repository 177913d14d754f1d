/*
 * Describes the tween layer to the type registry, so that content can set up tweens without code.
 * Enums come first, since the component fields after them are written as enum names.
 * TweenComponent carries the timing settings and the playback actions, and the two concrete
 * components build on it, adding only what they move and how. The quoted names are the content
 * format: changing one breaks the files that use it.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenComponent.h"
#include "engine/tween/TweenTypes.h"
#include "engine/types/LayerTables.h"

namespace engine::types {

namespace {

// Each pair ties the word used in content to its enumerator. Content stores the word and not the
// number, so enumerators can be reordered without touching any file, but a new one can't be named
// until it is listed here.
void RegisterEnums(TypeRegistry& types) {
    types.Enum<Space>("Space", {{"Local", Space::Local}, {"World", Space::World}});
    // Linear, then the In, Out and InOut forms of eight curves: 1 + 3 × 8 = 25 entries. Keep to
    // that pattern when adding a curve, or one of its forms will be missing from content.
    types.Enum<Ease>("Ease", {
                                 {"Linear", Ease::Linear},           {"InQuad", Ease::InQuad},
                                 {"OutQuad", Ease::OutQuad},         {"InOutQuad", Ease::InOutQuad},
                                 {"InCubic", Ease::InCubic},         {"OutCubic", Ease::OutCubic},
                                 {"InOutCubic", Ease::InOutCubic},   {"InQuart", Ease::InQuart},
                                 {"OutQuart", Ease::OutQuart},       {"InOutQuart", Ease::InOutQuart},
                                 {"InSine", Ease::InSine},           {"OutSine", Ease::OutSine},
                                 {"InOutSine", Ease::InOutSine},     {"InExpo", Ease::InExpo},
                                 {"OutExpo", Ease::OutExpo},         {"InOutExpo", Ease::InOutExpo},
                                 {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
                                 {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
                                 {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
                                 {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
                                 {"InOutBounce", Ease::InOutBounce},
                             });
    types.Enum<LoopType>("LoopType",
                         {{"Restart", LoopType::Restart}, {"BackAndForth", LoopType::BackAndForth}});
    types.Enum<TimeMode>("TimeMode", {{"Scaled", TimeMode::Scaled}, {"Real", TimeMode::Real}, {"PhysicsSteps", TimeMode::PhysicsSteps}});
    types.Enum<LookAxis>("LookAxis", {{"Free", LookAxis::Free}, {"VerticalOnly", LookAxis::VerticalOnly}});
    types.Enum<PathType>("PathType", {{"Linear", PathType::Linear}, {"CatmullRom", PathType::CatmullRom}});
    // The kinds a TweenAnimation can be set to. Paths aren't among them because they have a
    // component of their own, PathTween, with waypoints to hold.
    types.Enum<TweenAnimationKind>("TweenAnimationKind", {
                                                             {"Move", TweenAnimationKind::Move},
                                                             {"LocalMove", TweenAnimationKind::LocalMove},
                                                             {"Scale", TweenAnimationKind::Scale},
                                                             {"Rotate", TweenAnimationKind::Rotate},
                                                             {"LocalRotate", TweenAnimationKind::LocalRotate},
                                                             {"KickScale", TweenAnimationKind::KickScale},
                                                             {"Fade", TweenAnimationKind::Fade},
                                                         });
}

}  // namespace

// Called after the physics table and before the interface and render ones, which may therefore use
// these enums, Space and Ease among them.
void RegisterTweenTypes(TypeRegistry& types) {
    RegisterEnums(types);

    // onComplete is code's hook (a function), not content.
    types.Component<TweenComponent>("TweenComponent")
        .Field("duration", &TweenComponent::duration)
        .Field("delay", &TweenComponent::delay)
        .Field("ease", &TweenComponent::ease)
        .Field("loops", &TweenComponent::loops)
        .Field("loopType", &TweenComponent::loopType)
        .Field("timeMode", &TweenComponent::timeMode)
        .Field("autoPlay", &TweenComponent::autoPlay)
        .Field("keepWhenDone", &TweenComponent::keepWhenDone)
        .Action("Play", &TweenComponent::Play)
        .Action("PlayBack", &TweenComponent::PlayBack)
        .Action("Pause", &TweenComponent::Pause)
        .Action("Restart", &TweenComponent::Restart)
        .Action("Kill", &TweenComponent::Kill);
    // Duration, easing, loops and the actions come from the base, so a setting meant for both
    // kinds of tween belongs in TweenComponent's list. Only the route is added here.
    types.Component<PathTween>("PathTween")
        .Base<TweenComponent>()
        .Field("waypoints", &PathTween::waypoints)
        .Field("space", &PathTween::space)
        .Field("pathType", &PathTween::pathType);
    // One component covers all the kinds, so some fields matter only to some of them: bounces and
    // spring match the parameters of Tweens::KickScale. The kind decides how the end value is
    // understood.
    types.Component<TweenAnimation>("TweenAnimation")
        .Base<TweenComponent>()
        .Field("kind", &TweenAnimation::kind)
        .Field("target", &TweenAnimation::target)
        .Field("endValue", &TweenAnimation::endValue)
        .Field("relative", &TweenAnimation::relative)
        .Field("bounces", &TweenAnimation::bounces)
        .Field("spring", &TweenAnimation::spring);
}

}  // namespace engine::types
