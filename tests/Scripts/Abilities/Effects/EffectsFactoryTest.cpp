/*
 * Checks that the factory picks a builder by id and has it make a fresh effect at each request,
 * returning null without logging when no builder has that id. Counting builders report through
 * integers owned by the test, which shows which builder was used and how often.
 */
#include "Scripts/Abilities/Effects/EffectsFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using namespace Abilities::Effects;

class CountingEffect : public Effect {
public:
    void Apply() override {}
    void Remove() override {}
};

class CountingBuilder : public IEffectBuilder {
public:
    // The counter is borrowed: it must outlive the builder, and so the factory that takes the
    // builder over.
    explicit CountingBuilder(std::string id, int* builds) : id(std::move(id)), builds(builds) {}
    const std::string& Id() const override { return id; }
    std::unique_ptr<Effect> Build() override {
        ++*builds;
        return std::make_unique<CountingEffect>();
    }

private:
    std::string id;
    int* builds;
};

TEST(EffectsFactory, BuildsANewEffectOnEveryCall) {
    int speedBuilds = 0, reincarnationBuilds = 0;
    std::vector<std::unique_ptr<IEffectBuilder>> builders;
    builders.push_back(std::make_unique<CountingBuilder>("speedUp10P", &speedBuilds));
    builders.push_back(std::make_unique<CountingBuilder>("reincarnation", &reincarnationBuilds));
    const EffectsFactory factory(std::move(builders));

    const auto first = factory.GetEffectById("reincarnation");
    const auto second = factory.GetEffectById("reincarnation");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(reincarnationBuilds, 2);
    EXPECT_EQ(speedBuilds, 0);
    // CountingEffect does not override Stacks, so this is the default from Effect.
    EXPECT_TRUE(first->Stacks());
}

TEST(EffectsFactory, GivesNoneSilentlyForAnIdWithoutABuilder) {
    engine::LogCapture log;
    int builds = 0;
    std::vector<std::unique_ptr<IEffectBuilder>> builders;
    builders.push_back(std::make_unique<CountingBuilder>("speedUp10P", &builds));
    const EffectsFactory factory(std::move(builders));
    EXPECT_EQ(factory.GetEffectById("luck"), nullptr);
    // Ids are matched by exact case: a capital S is enough to miss speedUp10P, and no builder
    // runs.
    EXPECT_EQ(factory.GetEffectById("SpeedUp10P"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(builds, 0);
}

}  // namespace
