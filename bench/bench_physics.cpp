// Physics step cost: 2,000 colliders (200 moving on circles among 1,800 static ones), against a
// brute-force check of the same shapes in the same run, heap allocations per step, and the step's
// growth when the arena holds ten times the colliders at the same density.
//
// The brute force is what one would write without a broadphase: every pair that could report (a
// moving collider against every other collider; static pairs never report) is tested box against
// box, then with Bullet's exact shape test where the boxes overlap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/gtc/constants.hpp>

#include "bench/MallocCounter.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RoundBoxCollision.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int StaticCount = 1800;
constexpr int MovingCount = 200;
constexpr float Step = 0.02f;
constexpr int PeriodSteps = 250;  // every mover goes round once in 5 s, so the scene repeats

enum class ShapeKind { Box, Sphere, Capsule };

struct ShapeSpec {
    ShapeKind kind;
    glm::vec3 boxSize{1.0f};
    float radius = 0.5f;
    float height = 1.6f;
};

ShapeSpec ShapeFor(int index, std::mt19937& random) {
    std::uniform_real_distribution<float> size(0.6f, 1.4f);
    switch (index % 3) {
        case 0:
            return {ShapeKind::Box, {size(random), 1.0f, size(random)}};
        case 1:
            return {ShapeKind::Sphere, glm::vec3(1), 0.3f * size(random) + 0.2f};
        default:
            return {ShapeKind::Capsule, glm::vec3(1), 0.4f, 1.6f};
    }
}

// The brute force's own Bullet copy of a collider: the same shape at the same pose.
struct PlainShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    btVector3 min{0, 0, 0}, max{0, 0, 0};
};

std::unique_ptr<btCollisionShape> MakeShape(const ShapeSpec& spec) {
    switch (spec.kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(
                btVector3(spec.boxSize.x, spec.boxSize.y, spec.boxSize.z) * 0.5f);
            box->setMargin(0);
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(spec.radius);
        case ShapeKind::Capsule:
            break;
    }
    return std::make_unique<btCapsuleShape>(spec.radius, spec.height - 2 * spec.radius);
}

struct CountTouching : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() < 0) touching = true;
        return 0;
    }
    bool touching = false;
};

class Arena {
public:
    // `scale` times the colliders over `scale` times the ground (the grid grows in rows).
    explicit Arena(int scale = 1) {
        std::mt19937 random(20240611);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // Statics on a 60 x 30 grid, 2 m apart; every sixth is a trigger (pickups, volumes).
        for (int i = 0; i < StaticCount * scale; ++i) {
            const glm::vec3 p(float(i % 60) * 2.0f, 0.0f, float(i / 60) * 2.0f);
            Add(ShapeFor(i, random), p, i % 6 == 0, false, false);
        }
        staticCount = StaticCount * scale;
        // Movers circle among them; a quarter are triggers, one in ten is pushed out of walls.
        for (int i = 0; i < MovingCount * scale; ++i) {
            Mover m;
            m.centre = glm::vec3(unit(random) * 118.0f, 0.0f, unit(random) * (60.0f * float(scale) - 2.0f));
            m.radius = 1.0f + unit(random) * 3.0f;
            m.phase = unit(random) * glm::two_pi<float>();
            m.index = static_cast<int>(plain.size());
            m.object = &Add(ShapeFor(i, random), Position(m, 0), i % 4 == 0, true, i % 10 != 0);
            movers.push_back(m);
        }
        for (int i = 0; i < staticCount; ++i) Bounds(plain[static_cast<std::size_t>(i)]);
        engine::RegisterRoundBoxCollision(exactDispatcher);  // the same exact test as the world's
        runner.RunFrames(1);
    }

    void Advance() {
        ++step;
        for (const Mover& m : movers) m.object->GetTransform().SetPosition(Position(m, step));
    }

    void PhysicsStep() { physics.Step(); }

    // Returns the touching pairs found.
    int BruteForce() {
        for (const Mover& m : movers) {
            PlainShape& s = plain[static_cast<std::size_t>(m.index)];
            const glm::vec3 p = m.object->GetTransform().Position();
            s.object->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
            Bounds(s);
        }
        int touching = 0;
        const int count = static_cast<int>(plain.size());
        for (const Mover& m : movers) {
            const PlainShape& a = plain[static_cast<std::size_t>(m.index)];
            for (int j = 0; j < count; ++j) {
                // Each pair of movers once.
                if (j >= staticCount && j <= m.index) continue;
                const PlainShape& b = plain[static_cast<std::size_t>(j)];
                if (a.min.x() > b.max.x() || b.min.x() > a.max.x() || a.min.y() > b.max.y() ||
                    b.min.y() > a.max.y() || a.min.z() > b.max.z() || b.min.z() > a.max.z())
                    continue;
                CountTouching result;
                exact.contactPairTest(a.object.get(), b.object.get(), result);
                touching += result.touching;
            }
        }
        return touching;
    }

    std::size_t WorldTouching() const { return physics.TouchingPairCount(); }

private:
    struct Mover {
        glm::vec3 centre;
        float radius, phase;
        int index;
        engine::SceneObject* object;
    };

    static glm::vec3 Position(const Mover& m, long step) {
        const float angle = m.phase + glm::two_pi<float>() * float(step % PeriodSteps) / PeriodSteps;
        return m.centre + m.radius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
    }

    static void Bounds(PlainShape& s) { s.shape->getAabb(s.object->getWorldTransform(), s.min, s.max); }

    engine::SceneObject& Add(const ShapeSpec& spec, const glm::vec3& position, bool trigger, bool moving,
                             bool kinematic) {
        engine::SceneObject& object = scene.CreateObject("C");
        object.GetTransform().SetPosition(position);
        engine::Collider* collider = nullptr;
        switch (spec.kind) {
            case ShapeKind::Box: {
                auto& box = object.Add<engine::BoxCollider>();
                box.size = spec.boxSize;
                collider = &box;
                break;
            }
            case ShapeKind::Sphere: {
                auto& sphere = object.Add<engine::SphereCollider>();
                sphere.radius = spec.radius;
                collider = &sphere;
                break;
            }
            case ShapeKind::Capsule: {
                auto& capsule = object.Add<engine::CapsuleCollider>();
                capsule.radius = spec.radius;
                capsule.height = spec.height;
                collider = &capsule;
                break;
            }
        }
        collider->isTrigger = trigger;
        if (moving) object.Add<engine::RigidBody>().kinematic = kinematic;

        PlainShape s{MakeShape(spec), std::make_unique<btCollisionObject>()};
        s.object->setCollisionShape(s.shape.get());
        s.object->getWorldTransform().setOrigin(btVector3(position.x, position.y, position.z));
        plain.push_back(std::move(s));
        return object;
    }

    engine::HeadlessRunner runner{Step};
    engine::PhysicsWorld physics{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Arena");
    std::vector<Mover> movers;
    std::vector<PlainShape> plain;
    int staticCount = 0;
    long step = 0;

    btDefaultCollisionConfiguration exactConfiguration;
    btCollisionDispatcher exactDispatcher{&exactConfiguration};
    btDbvtBroadphase exactBroadphase;
    btCollisionWorld exact{&exactDispatcher, &exactBroadphase, &exactConfiguration};
};

Arena& TheArena() {
    static Arena arena;
    return arena;
}

// The machine may be shared: every run covers the whole repeating motion (a fixed number of
// steps, however slow the machine), and each figure is the median of the runs' means.
std::vector<double> physicsStepRuns, bruteForceRuns;

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

template <class F>
double Timed(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class F>
void Measure(benchmark::State& state, std::vector<double>& runs, F&& work) {
    Arena& arena = TheArena();
    double total = 0;
    for (auto _ : state) {
        arena.Advance();
        const double seconds = Timed(work);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    if (state.iterations() > 0) runs.push_back(total / double(state.iterations()));
}

void BM_PhysicsStep(benchmark::State& state) {
    Measure(state, physicsStepRuns, [] { TheArena().PhysicsStep(); });
    state.counters["touching"] = double(TheArena().WorldTouching());
}
BENCHMARK(BM_PhysicsStep)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2 * PeriodSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BruteForce(benchmark::State& state) {
    int touching = 0;
    Measure(state, bruteForceRuns, [&] { touching = TheArena().BruteForce(); });
    benchmark::DoNotOptimize(touching);
    state.counters["touching"] = touching;
}
BENCHMARK(BM_BruteForce)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2 * PeriodSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

double AllocationsPerStep() {
    Arena& arena = TheArena();
    // Three rounds reach every high-water mark of the repeating scene; count over the next two.
    for (int i = 0; i < 3 * PeriodSteps; ++i) {
        arena.Advance();
        arena.PhysicsStep();
    }
    long long counted = 0;
    for (int i = 0; i < 2 * PeriodSteps; ++i) {
        arena.Advance();
        const long long before = bench::allocations;
        arena.PhysicsStep();
        counted += bench::allocations - before;
    }
    return double(counted) / (2 * PeriodSteps);
}

// The median step of an arena `scale` times the usual one, over repetitions of its whole motion.
double MedianStepSeconds(int scale) {
    Arena arena(scale);
    for (int i = 0; i < PeriodSteps; ++i) {  // warm: pairs found, caches grown
        arena.Advance();
        arena.PhysicsStep();
    }
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        double total = 0.0;
        for (int i = 0; i < PeriodSteps; ++i) {
            arena.Advance();
            total += Timed([&] { arena.PhysicsStep(); });
        }
        runs.push_back(total / PeriodSteps);
    }
    return Median(runs);
}

// Both methods must see the same contacts, or the ratio compares different work.
void CheckAgreement() {
    Arena& arena = TheArena();
    long world = 0, brute = 0;
    int stepsApart = 0;  // a step's pairs agreeing only in the sum would hide a broadphase that misses some
    for (int i = 0; i < PeriodSteps; ++i) {
        arena.Advance();
        const int bruteStep = arena.BruteForce();  // first: the step then pushes some movers out of walls
        arena.PhysicsStep();
        const long worldStep = long(arena.WorldTouching());
        brute += bruteStep;
        world += worldStep;
        stepsApart += worldStep != bruteStep;
    }
    std::printf("touching pairs over %d steps: world %ld, brute force %ld, steps that differ %d\n", PeriodSteps,
                world, brute, stepsApart);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CheckAgreement();
    const double perStep = AllocationsPerStep();
    const double one = MedianStepSeconds(1), ten = MedianStepSeconds(10);
    const double physicsStepSeconds = Median(physicsStepRuns), bruteForceSeconds = Median(bruteForceRuns);
    // A figure whose runs were filtered out is left out, never printed as 0.
    if (physicsStepSeconds > 0.0) {
        std::printf("physics-step-us: %.1f\n", physicsStepSeconds * 1e6);
        std::printf("physics-us-per-moving-collider: %.3f\n", physicsStepSeconds * 1e6 / MovingCount);
        if (bruteForceSeconds > 0.0)
            std::printf("physics-vs-bruteforce-ratio: %.4f\n", physicsStepSeconds / bruteForceSeconds);
    }
    std::printf("physics-step-us-1x: %.1f\n", one * 1e6);
    std::printf("physics-step-us-10x: %.1f\n", ten * 1e6);
    if (one > 0.0) std::printf("physics-growth-10x: %.2f\n", ten / one);
    std::printf("physics-allocations-per-step: %.3f\n", perStep);
    return 0;
}
