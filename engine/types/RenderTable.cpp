/*
 * Describes the render layer to the type registry: enums, the mesh asset type, the records used
 * inside fields, then the components. The order matters, because a field's codec may look up its
 * type's description when it is built, as the one for materials does. The quoted names are what
 * content files spell, so changing one breaks existing content, while a C++ member can be renamed
 * freely if its name in quotes stays. RenderCodecs.h must be included here, as it supplies the
 * codecs for the mesh, material and texture fields.
 */
#include "engine/content/FieldLimits.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/WalkCycle.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PostEffect.h"
#include "engine/types/LayerTables.h"
#include "engine/types/MeshAsset.h"
#include "engine/types/RenderCodecs.h"

namespace engine::types {

namespace {

// These two serve the particle effect's shape and the line renderer's facing. A new enumerator
// needs its pair here before content can name it.
void RegisterEnums(TypeRegistry& types) {
    types.Enum<EmitShape>("EmitShape", {{"Point", EmitShape::Point},
                                        {"Sphere", EmitShape::Sphere},
                                        {"Hemisphere", EmitShape::Hemisphere},
                                        {"Cone", EmitShape::Cone}});
    types.Enum<LineFacing>("LineFacing", {{"Camera", LineFacing::Camera}, {"Up", LineFacing::Up}});
}

// Small value types written inline inside a component's JSON, with no identity of their own in
// content.
void RegisterRecords(TypeRegistry& types) {
    // The codec for shared materials fetches this record by type and reads through it, so a field
    // added here becomes available wherever a material is written inline.
    types.Record<Material>("Material")
        .Field("name", &Material::name)
        .Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("transparent", &Material::transparent)
        .Field("doubleSided", &Material::doubleSided)
        .Field("texture", &Material::texture);
    types.Record<FloatRange>("FloatRange").Field("min", &FloatRange::min).Field("max", &FloatRange::max);
    types.Record<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
    // ColorKey comes before ColorGradient because the gradient's keys are made of it.
    types.Record<ColorKey>("ColorKey").Field("time", &ColorKey::time).Field("color", &ColorKey::color);
    types.Record<ColorGradient>("ColorGradient").Field("keys", &ColorGradient::keys);
}

// Needs the EmitShape enum and the records to be registered already. Besides the fields and
// actions, it sets the limits, including those of ParticleBurst, whose fields are declared in
// RegisterRecords.
void RegisterParticleEffect(TypeRegistry& types) {
    // Stop takes two flags, which an action cannot; Play and Clear take "withChildren".
    types.Component<ParticleEffect>("ParticleEffect")
        .Field("duration", &ParticleEffect::duration)
        .Field("looping", &ParticleEffect::looping)
        .Field("playOnCreated", &ParticleEffect::playOnCreated)
        .Field("startDelay", &ParticleEffect::startDelay)
        .Field("unscaledTime", &ParticleEffect::unscaledTime)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Field("speed", &ParticleEffect::speed)
        .Field("size", &ParticleEffect::size)
        .Field("spin", &ParticleEffect::spin)
        .Field("randomRotation", &ParticleEffect::randomRotation)
        .Field("startColor", &ParticleEffect::startColor)
        .Field("speedOverLifetime", &ParticleEffect::speedOverLifetime)
        .Field("sizeOverLifetime", &ParticleEffect::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleEffect::colorOverLifetime)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("rate", &ParticleEffect::rate)
        .Field("bursts", &ParticleEffect::bursts)
        .Field("shape", &ParticleEffect::shape)
        .Field("shapeRadius", &ParticleEffect::shapeRadius)
        .Field("coneAngle", &ParticleEffect::coneAngle)
        .Field("maxParticles", &ParticleEffect::maxParticles)
        .Field("worldSpace", &ParticleEffect::worldSpace)
        .Field("seed", &ParticleEffect::seed)
        .Field("mesh", &ParticleEffect::mesh)
        .Field("emission", &ParticleEffect::emission)
        .Field("transparent", &ParticleEffect::transparent)
        .Field("castShadows", &ParticleEffect::castShadows)
        .Action("Play", &ParticleEffect::Play)
        .Action("Clear", &ParticleEffect::Clear)
        .Action("Emit", &ParticleEffect::Emit);

    // What one effect may ask for: the pool of particles is made at once and every burst and
    // second of rate fills it, so counts of millions would stall the frame (refused, not clamped).
    constexpr double mostParticles = 10000;
    // One hour: a longer duration, delay, lifetime or burst time is taken for a mistake in the
    // content.
    constexpr double longest = 3600;  // seconds
    constexpr double largest = 1e4;   // metres, metres per second
    // The limit holds for each burst on its own, not for their sum: two bursts of 8000 both pass,
    // while a single one of 12000 is refused.
    LimitsOf(types, typeid(ParticleBurst)).Limit("time", 0.0, longest).Limit("count", 0.0, mostParticles);
    // The names must match the fields registered above. Only speed may go below zero, so -5 is
    // accepted for speed and refused for size. The rate shares its bound with maxParticles: 10000
    // a second passes and 10001 does not.
    LimitsOf(types, typeid(ParticleEffect))
        .Limit("duration", 0.0, longest)
        .Limit("startDelay", 0.0, longest)
        .Limit("lifetime", 0.0, longest)
        .Limit("speed", -largest, largest)
        .Limit("size", 0.0, largest)
        .Limit("rate", 0.0, mostParticles)
        .Limit("shapeRadius", 0.0, largest)
        .Limit("coneAngle", 0.0, 180.0)
        .Limit("maxParticles", 0.0, mostParticles);
}

}  // namespace

// Called by RegisterEngineTypes after the physics, tween and interface tables, so this layer may
// use what those have registered. Within the layer, keep enums and records ahead of the components
// that use them.
void RegisterRenderTypes(TypeRegistry& types) {
    RegisterEnums(types);
    // Ties the ".mesh" extension to its loader. ReadMesh asks the store for this asset type
    // whenever a mesh field holds a path and not a built-in name.
    types.LoadedAsset<MeshAsset>("Mesh", {".mesh"}, &MeshAsset::Load);
    RegisterRecords(types);

    // Both resource fields go through the shared-pointer codecs: the mesh is a name or a path,
    // while materials are written out inline as Material records.
    types.Component<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("materials", &MeshRenderer::materials)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);
    // The camera's and the light's numbers get no limits in this table, unlike the particle
    // effect's, so a range for one of them has to be added with LimitsOf.
    types.Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("clearColor", &Camera::clearColor)
        .Field("depth", &Camera::depth);
    types.Component<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambient", &Light::ambient)
        .Field("castShadows", &Light::castShadows)
        .Field("shadowDistance", &Light::shadowDistance);
    // Kept in a function of its own because its limits belong beside its long field list; it must
    // stay after RegisterRecords.
    RegisterParticleEffect(types);
    types.Component<LineRenderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("loop", &LineRenderer::loop)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("facing", &LineRenderer::facing);
    // Its parameters are set by code (by id, two arguments): only the playback rate is content.
    types.Component<Animator>("Animator").Field("speed", &Animator::speed);
    // The animator, feet and body are links to other parts of the scene that content must fill in;
    // the rest are plain tuning numbers.
    types.Component<WalkCycle>("WalkCycle")
        .Field("animator", &WalkCycle::animator)
        .Field("leftFoot", &WalkCycle::leftFoot)
        .Field("rightFoot", &WalkCycle::rightFoot)
        .Field("body", &WalkCycle::body)
        .Field("stepsPerSecond", &WalkCycle::stepsPerSecond)
        .Field("strideLength", &WalkCycle::strideLength)
        .Field("stepHeight", &WalkCycle::stepHeight)
        .Field("bodyBob", &WalkCycle::bodyBob)
        .Field("blendRate", &WalkCycle::blendRate);
    // Only fields are exposed, with no actions, so content sets the starting look and later
    // changes come from code or from a tween through a getter and setter.
    types.Component<PostEffect>("PostEffect")
        .Field("contrast", &PostEffect::contrast)
        .Field("litCenter", &PostEffect::litCenter)
        .Field("litPoint", &PostEffect::litPoint)
        .Field("litRadius", &PostEffect::litRadius)
        .Field("edgeWidth", &PostEffect::edgeWidth)
        .Field("darkBrightness", &PostEffect::darkBrightness);
}

}  // namespace engine::types
