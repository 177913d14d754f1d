#pragma once
// Small meshes (cubes by default) thrown out of a point: bursts at set times and a steady rate,
// each particle with its lifetime, speed, size and colour, changed over its life by curves.
// Playing lasts `duration` seconds (or loops); the effect counts as playing while it emits or any
// particle is still alive. Play, Stop and IsPlaying reach the effects on child objects too unless
// told otherwise. Particles age in scaled time (they freeze with the game) unless `unscaledTime`.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/ComponentList.h"
#include "engine/render/Mesh.h"

namespace engine {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    float Pick(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each play (each loop)
    int count = 10;
};

enum class EmitShape {
    Point,       // from the centre, in every direction
    Sphere,      // from inside a ball of shapeRadius, outwards
    Hemisphere,  // the upper half of that ball (local +Y)
    Cone,        // from a disc of shapeRadius, within coneAngle of local +Y
};

struct Particle {
    glm::vec3 position{0.0f};  // world, or the effect's local space when it does not simulate in world space
    glm::vec3 velocity{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 spinAxis{0.0f, 1.0f, 0.0f};
    float spinSpeed = 0.0f;  // radians per second
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    glm::vec4 color{1.0f};
    float Life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }  // 0 at birth, 1 at death
};

class ParticleEffect : public Component {
public:
    // Playing
    float duration = 1.0f;
    bool looping = false;
    bool playOnCreated = true;
    float startDelay = 0.0f;
    bool unscaledTime = false;
    // Each particle when it is born
    FloatRange lifetime{1.0f, 1.0f};
    FloatRange speed{2.0f, 2.0f};
    FloatRange size{0.1f, 0.1f};
    FloatRange spin{0.0f, 0.0f};  // degrees per second, about a random axis
    bool randomRotation = true;
    glm::vec4 startColor{1.0f};
    // Over its life (curves and gradient read 0 at birth and 1 at death; they multiply the start values)
    Curve speedOverLifetime = Curve::Constant(1.0f);
    Curve sizeOverLifetime = Curve::Constant(1.0f);
    ColorGradient colorOverLifetime;
    float gravity = 0.0f;  // times 9.81 m/s² downwards
    // Emission
    float rate = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    EmitShape shape = EmitShape::Sphere;
    float shapeRadius = 0.0f;
    float coneAngle = 25.0f;  // degrees
    int maxParticles = 256;
    bool worldSpace = true;   // particles stay where they were born when the effect moves
    uint32_t seed = 0;        // 0: a seed of its own, drawn when the effect is created
    // Looks
    std::shared_ptr<Mesh> mesh;  // none: a cube
    float emission = 0.0f;       // glow, as a share of the particle's colour
    bool transparent = false;    // colour alpha blends (fades need it)
    bool castShadows = false;

    void Play(bool withChildren = true);
    // Stops emitting; with `clear` the living particles vanish too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool IsPlaying(bool withChildren = true) const;
    bool IsEmitting() const { return emitting; }
    // Emits at once, whether playing or not.
    void Emit(int count);

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    float Time() const { return time; }  // seconds into the current play (or loop)

    // Current size and colour of a particle, and where it is drawn.
    float SizeOf(const Particle& p) const { return p.size * sizeOverLifetime.Evaluate(p.Life()); }
    glm::vec4 ColorOf(const Particle& p) const { return p.color * colorOverLifetime.Evaluate(p.Life()); }
    glm::mat4 DrawMatrix(const Particle& p) const;

    // Advances the effect; OnFrame calls it with the frame's time.
    void Simulate(float dt);

    void OnCreated() override;
    void OnEnabled() override { membership.Join(*this); }
    void OnDisabled() override { membership.Leave(); }
    void OnFrame() override;

    static std::span<const ListedComponent<ParticleEffect>> All() {
        return ComponentList<ParticleEffect>::Global().Items();
    }

private:
    template <class Self, class F>
    static void ForEachEffect(Self& self, bool withChildren, F&& f);
    void EnsureSeeded();
    void ReservePool();
    void EmitBetween(float from, float to);
    void Spawn();

    ListMembership<ParticleEffect> membership;
    std::vector<Particle> particles;
    RandomStream random;
    float time = 0.0f;
    float delayLeft = 0.0f;
    float rateCarry = 0.0f;
    bool emitting = false;
    bool seeded = false;
};

}  // namespace engine
