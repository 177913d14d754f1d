/*
 * Runs a pool of particles from birth to death. Play arms the clock and the start delay, and
 * Simulate, fed by OnFrame, ages and moves the living particles first and only then emits new ones
 * through EmitBetween, Emit and Spawn. Newborns therefore wait until the next step to move. Stop
 * ends emission but leaves the living to Simulate unless told to clear them. All random draws come
 * from the effect's own stream, which must be seeded before the first Spawn.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

constexpr int ReservedParticles = 1024;  // beyond this, a big pool grows as it fills

constexpr float Gravity = 9.81f;

// Effects that set no seed take one from here: a stream apart from the game's own random numbers,
// so adding an effect never changes what the game draws.
RandomStream& SeedStream() {
    static RandomStream stream(0x9A27C1E5u);
    return stream;
}

// An even height and an even angle give an even spread over the sphere, with no crowding at the
// poles. The max keeps rounding from putting a negative number under the root.
glm::vec3 RandomDirection(RandomStream& r) {
    const float z = r.Range(-1.0f, 1.0f);
    const float a = r.Range(0.0f, glm::two_pi<float>());
    const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}

}  // namespace

// This effect, or it and the live effects below it (depth first).
template <class Self, class F>
void ParticleEffect::ForEachEffect(Self& self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(self);
        return;
    }
    self.Object().VisitDepthFirst(false, [&](const SceneObject& o) {
        // One object can carry several effects, so a call with children also reaches the others on
        // this effect's own object.
        for (const auto& c : o.Components())
            if (auto* e = dynamic_cast<ParticleEffect*>(c.get())) f(static_cast<Self&>(*e));
        return true;
    });
}

void ParticleEffect::EnsureSeeded() {
    // Seeding happens once: changing the seed later has no effect, and replays continue the stream
    // rather than repeat it.
    if (seeded) return;
    random.Seed(seed != 0 ? seed : SeedStream().NextUInt());
    seeded = true;
}

void ParticleEffect::ReservePool() {
    // The pool is made whole when emission starts (in the frame that starts it, usually the one
    // that made the effect), so the bursts after it do not grow it bit by bit.
    const auto pool = static_cast<std::size_t>(std::clamp(maxParticles, 0, ReservedParticles));
    if (particles.capacity() < pool) particles.reserve(pool);
}

void ParticleEffect::OnCreated() {
    EnsureSeeded();
    if (playOnCreated) Play(false);
}

void ParticleEffect::Play(bool withChildren) {
    ForEachEffect(*this, withChildren, [](ParticleEffect& e) {
        // An effect already emitting keeps its clock and delay; calling Play again does not
        // restart it.
        if (e.emitting) return;
        e.EnsureSeeded();
        e.ReservePool();
        e.emitting = true;
        e.time = 0.0f;
        e.rateCarry = 0.0f;
        e.delayLeft = std::max(0.0f, e.startDelay);
    });
}

void ParticleEffect::Stop(bool withChildren, bool clear) {
    ForEachEffect(*this, withChildren, [clear](ParticleEffect& e) {
        e.emitting = false;
        if (clear) e.particles.clear();
    });
}

void ParticleEffect::Clear(bool withChildren) {
    ForEachEffect(*this, withChildren, [](ParticleEffect& e) { e.particles.clear(); });
}

bool ParticleEffect::IsPlaying(bool withChildren) const {
    bool playing = false;
    ForEachEffect(*this, withChildren,
                  [&](const ParticleEffect& e) { playing = playing || e.emitting || !e.particles.empty(); });
    return playing;
}

void ParticleEffect::Emit(int count) {
    EnsureSeeded();
    // No more than the pool has room for: a count of billions would only spin here.
    const int room = std::max(0, maxParticles - static_cast<int>(particles.size()));
    ReservePool();
    // A negative count emits nothing.
    for (int i = 0; i < std::min(count, room); ++i) Spawn();
}

void ParticleEffect::Spawn() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    glm::vec3 direction(0.0f, 1.0f, 0.0f);
    glm::vec3 offset(0.0f);
    switch (shape) {
        case EmitShape::Point:
            direction = RandomDirection(random);
            break;
        case EmitShape::Sphere:
        case EmitShape::Hemisphere:
            direction = RandomDirection(random);
            if (shape == EmitShape::Hemisphere) direction.y = std::abs(direction.y);
            // Born along its own flight direction, so it moves outwards. The cube root fills the
            // volume evenly: a draw of 0.125 lands at half the radius, inside which lies an eighth
            // of the ball.
            offset = direction * shapeRadius * std::cbrt(random.Value());
            break;
        case EmitShape::Cone: {
            const float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
            // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. An
            // angle of 0 leaves only straight up; 180 gives the whole sphere.
            const float c = random.Range(cosMax, 1.0f);
            const float a = random.Range(0.0f, glm::two_pi<float>());
            const float s = std::sqrt(std::max(0.0f, 1.0f - c * c));
            direction = {s * std::cos(a), c, s * std::sin(a)};
            // The square root does for the disc's area what the cube root does for the ball: a
            // draw of 0.25 lands at half the radius.
            const float r = shapeRadius * std::sqrt(random.Value());
            const float b = random.Range(0.0f, glm::two_pi<float>());
            offset = {r * std::cos(b), 0.0f, r * std::sin(b)};
            break;
        }
    }
    Particle p;
    p.velocity = direction * speed.Pick(random);
    p.position = offset;
    if (worldSpace) {
        const Transform& t = Object().GetTransform();
        p.position = t.ToWorld(offset);
        // Only the rotation is applied, so the effect's scale moves the birth point but not the
        // speed.
        p.velocity = t.Rotation() * p.velocity;
    }
    // With a lifetime of zero, Life would read 1 from birth.
    p.lifetime = std::max(1e-3f, lifetime.Pick(random));
    p.size = size.Pick(random);
    p.color = startColor;
    if (randomRotation) p.rotation = glm::angleAxis(random.Range(0.0f, glm::two_pi<float>()), RandomDirection(random));
    p.spinAxis = RandomDirection(random);
    p.spinSpeed = glm::radians(spin.Pick(random));
    particles.push_back(p);
}

void ParticleEffect::EmitBetween(float from, float to) {
    // The span is half open, so a burst on the border between two frames fires once, in the later
    // one.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    // The fraction is carried over, or low rates would never emit: at 10 per second and 0.016 s
    // frames each adds 0.16, and the seventh reaches 1.12, emits one and keeps 0.12.
    rateCarry += std::max(0.0f, rate) * (to - from);
    const float whole = std::floor(rateCarry);
    rateCarry -= whole;
    // Clamped before the conversion: a huge rate must not overflow the count.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(std::max(0, maxParticles)))));
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0.0f) return;
    const float fall = Gravity * gravity * dt;
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which is cheap but does not keep order. The index
            // stays put so that the moved particle gets its step too.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity.y -= fall;
        // The curve scales the step, not the stored velocity, so its factors do not build up from
        // frame to frame.
        p.position += p.velocity * speedOverLifetime.Evaluate(p.Life()) * dt;
        if (p.spinSpeed != 0.0f) p.rotation = glm::angleAxis(p.spinSpeed * dt, p.spinAxis) * p.rotation;
        ++i;
    }

    if (!emitting) return;
    if (delayLeft > 0.0f) {
        delayLeft -= dt;
        if (delayLeft > 0.0f) return;
        // What is left of the step after the delay goes to emission: a delay of 0.1 and a step of
        // 0.25 leave 0.15.
        dt = -delayLeft;
        delayLeft = 0.0f;
    }
    // The minimum keeps the loop below moving: a looping effect of zero length would never use up
    // the step.
    const float length = std::max(duration, 1e-3f);
    float left = dt;
    // A long step may cross several loops. With length 1, time 0.9 and a step of 0.25, it emits
    // over 0.9 to 1, wraps, then emits over 0 to 0.15.
    while (left > 0.0f && emitting) {
        const float remaining = length - time;
        if (left < remaining) {
            EmitBetween(time, time + left);
            time += left;
            break;
        }
        EmitBetween(time, length);
        left -= remaining;
        time = looping ? 0.0f : length;
        emitting = looping;
    }
}

glm::mat4 ParticleEffect::DrawMatrix(const Particle& p) const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p.position) * glm::mat4_cast(p.rotation) *
                  glm::scale(glm::mat4(1.0f), glm::vec3(SizeOf(p)));
    // World-space particles were already transformed at birth; applying the object's matrix again
    // would move them twice.
    return worldSpace ? m : Object().GetTransform().LocalToWorld() * m;
}

void ParticleEffect::OnFrame() {
    const Clock& clock = Object().GetScene()->GetEngine().clock;
    Simulate(unscaledTime ? clock.realFrameDelta : clock.frameDelta);
}

}  // namespace engine
