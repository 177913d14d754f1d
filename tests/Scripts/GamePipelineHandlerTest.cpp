#include "Scripts/GamePipelineHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Interactor/IInteractable.h"
#include "engine/physics/SphereCollider.h"
#include "tests/Scripts/GameLoopFixture.h"

namespace gametest {
namespace {

class GamePipelineHandlerTest : public GameLoopFixture {
protected:
    GamePipelineHandlerTest() {
        pipeline->LevelEnd.Subscribe([this](bool win) { levelEnds.push_back(win); });
        pipeline->LevelStart.Subscribe([] { HandlerJournal().push_back("LevelStart"); });
    }

    int RoomsInScene() const {
        int rooms = 0;
        for (engine::SceneObject* root : scene.RootObjects())
            if (root->Find<Room>()) ++rooms;
        return rooms;
    }

    // Walks forward into the room's exit; fails the test if the room never ends.
    void WalkToTheExit() {
        Stick(0.0f, 1.0f);
        const std::size_t before = levelEnds.size();
        ASSERT_TRUE(runner.RunUntil([&] { return levelEnds.size() > before; }, 300))
            << "the exit was never reached";
        Stick(0.0f, 0.0f);
    }

    std::vector<bool> levelEnds;
};

TEST_F(GamePipelineHandlerTest, AFreshSaveStartsAtLevelIndexZeroAndCaptionsLevelOne) {
    progress.ApplyData(Quarnel::Player::Json::object());  // what an empty save document gives
    runner.RunFrames(1);
    // The very first room is made in the first frame: there is nothing to unload and wait for.
    EXPECT_EQ(CurrentRoomName(), "Room A");
    EXPECT_EQ(avatar->GetTransform().Position(), glm::vec3(0, 0, -4));
    EXPECT_TRUE(pipeline->IsLoading());
    EXPECT_EQ(captionText->Text(), "");
    EXPECT_FALSE(MovementOn());

    RunUntilPlayable();
    EXPECT_EQ(captionText->Text(), "Level 1");
    EXPECT_FLOAT_EQ(captionGroup->Alpha(), 1.0f);
    EXPECT_FALSE(loadScreen->Object().IsActivated());  // movement comes only with the faded-out panel
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 0.0f);
    EXPECT_EQ(loadScreen->fadeOutCount, 1);
    EXPECT_FALSE(pipeline->IsLoading());
    EXPECT_EQ(progress.CurrentLevel(), 0);
    EXPECT_EQ(progress.CurrentGlobalLevelIndex(), 1);

    runner.RunSeconds(2.0f);  // the caption leaves by itself 2 s after the reveal
    EXPECT_FLOAT_EQ(captionGroup->Alpha(), 0.0f);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(GamePipelineHandlerTest, TheRevealComesInUnscaledTimeButThePanelFadesInScaledTime) {
    runner.RunFrames(1);
    runner.GetClock().timeScale = 0.0f;  // the settings window is open
    runner.RunSeconds(1.0f);
    EXPECT_EQ(captionText->Text(), "Level 1");
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 1.0f);
    EXPECT_FALSE(MovementOn());
    runner.GetClock().timeScale = 1.0f;
    RunUntilPlayable();
}

TEST_F(GamePipelineHandlerTest, AWinAdvancesTheProgressOnceAndLoadsTheNextRoomAfterTheFadeIn) {
    RunUntilPlayable();
    const engine::Handle<Room> first = CurrentRoom();
    WalkToTheExit();
    EXPECT_EQ(levelEnds, std::vector<bool>{true});
    EXPECT_EQ(progress.CurrentLevel(), 1);
    EXPECT_EQ(progress.CurrentGlobalLevelIndex(), 2);
    EXPECT_FALSE(MovementOn());
    EXPECT_TRUE(loadScreen->Object().IsActivated());

    // The room stays while the panel fades in; then the old room goes before the next one is made.
    runner.RunSeconds(FadeTime * 0.8f);
    EXPECT_EQ(CurrentRoom(), first.Get());
    ASSERT_TRUE(runner.RunUntil([&] { return RoomsInScene() != 1 || CurrentRoomName() == "Room B"; }, 120));
    EXPECT_EQ(RoomsInScene(), 1);
    EXPECT_FALSE(first);
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 1.0f);

    RunUntilPlayable();
    EXPECT_EQ(captionText->Text(), "Level 2");
    EXPECT_EQ(avatar->GetTransform().Position(), glm::vec3(1, 0, -4));
    EXPECT_EQ(levelEnds, std::vector<bool>{true});  // the old room's later reports reach nobody
    EXPECT_EQ(progress.CurrentLevel(), 1);
}

// A hazard of the won room that reaches the avatar while the panel fades in kills nothing: the
// death would otherwise take the abilities it owns, after the win was saved.
class Blade : public engine::Component, public Interactor::IInteractable {
public:
    int touches = 0;
    void Interact(PlayerCharacter& playerCharacter) override {
        ++touches;
        playerCharacter.Kill();
    }
};

TEST_F(GamePipelineHandlerTest, AfterAWinNothingTheAvatarMeetsWhileThePanelFadesInCanKillIt) {
    RunUntilPlayable();
    WalkToTheExit();
    EXPECT_TRUE(avatar->BlockInteractions());
    engine::SceneObject& blade = scene.CreateObject("Blade");
    blade.GetTransform().SetPosition(avatar->GetTransform().Position());
    auto& volume = blade.Add<engine::SphereCollider>();
    volume.isTrigger = true;
    volume.radius = 0.5f;
    const Blade& hazard = blade.Add<Blade>();
    ASSERT_TRUE(runner.RunUntil([&] { return CurrentRoomName() == "Room B"; }, 120));
    EXPECT_EQ(hazard.touches, 0);
    EXPECT_EQ(levelEnds, std::vector<bool>{true});
    EXPECT_TRUE(avatar->characterGeometryRoot->IsActivated());
    engine::Destroy(blade);
    RunUntilPlayable();
    EXPECT_FALSE(avatar->BlockInteractions()) << "the next room's resurrection opens the touches again";
}

TEST_F(GamePipelineHandlerTest, ALossReloadsTheSameRoomFromAFreshCopyWithTheProgressUnchanged) {
    RunUntilPlayable();
    const engine::Handle<Room> first = CurrentRoom();
    first->isStandaloneLevel = false;  // a change to this copy only
    avatar->Kill();
    runner.RunSeconds(PlayerCharacter::DeathDelay - 0.05f);
    EXPECT_TRUE(levelEnds.empty());
    runner.RunSeconds(0.1f);
    EXPECT_EQ(levelEnds, std::vector<bool>{false});

    ASSERT_TRUE(runner.RunUntil([&] { return !first; }, 120));
    RunUntilPlayable();
    EXPECT_EQ(CurrentRoomName(), "Room A");
    EXPECT_TRUE(CurrentRoom()->isStandaloneLevel);
    EXPECT_EQ(progress.CurrentLevel(), 0);
    EXPECT_EQ(captionText->Text(), "Level 1");
    EXPECT_TRUE(avatar->characterGeometryRoot->IsActivated());  // resurrected for the new copy
    EXPECT_FALSE(avatar->BlockInteractions());

    // The fresh copy waits for a first move of its own.
    Stick(0.0f, 1.0f);
    ASSERT_TRUE(runner.RunUntil([] { return !HandlerJournal().empty(); }, 30));
    EXPECT_EQ(HandlerJournal(), (std::vector<std::string>{"a:saws", "a:hint", "LevelStart"}));
}

TEST_F(GamePipelineHandlerTest, ASecondLoadWhileLoadingIsRefusedAndTheLoadGoesOn) {
    runner.RunFrames(1);
    const engine::Handle<Room> loading = CurrentRoom();
    pipeline->LoadNextLevel();
    EXPECT_EQ(log.Count("Error! Level is already loading."), 1);
    runner.RunFrames(1);
    pipeline->LoadNextLevel();
    EXPECT_EQ(log.Count("Error! Level is already loading."), 2);

    RunUntilPlayable();
    EXPECT_EQ(CurrentRoom(), loading.Get());
    EXPECT_EQ(RoomsInScene(), 1);
    EXPECT_EQ(captionText->Text(), "Level 1");
}

TEST_F(GamePipelineHandlerTest, TheFirstMoveRunsTheHandlersThenRaisesLevelStartOnceAndTheCaptionLeavesEarly) {
    RunUntilPlayable();
    runner.RunSeconds(0.5f);
    EXPECT_TRUE(HandlerJournal().empty()) << "no move, no handler";
    ASSERT_FLOAT_EQ(captionGroup->Alpha(), 1.0f);

    Stick(0.0f, 0.3f);
    ASSERT_TRUE(runner.RunUntil([] { return !HandlerJournal().empty(); }, 30));
    EXPECT_EQ(HandlerJournal(), (std::vector<std::string>{"a:saws", "a:hint", "LevelStart"}));
    runner.RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(captionGroup->Alpha(), 1.0f);
    runner.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(captionGroup->Alpha(), 0.0f);  // long before its own 2 s were up

    Stick(0.0f, 0.0f);
    runner.RunFrames(5);
    Stick(0.0f, 0.3f);
    runner.RunFrames(5);
    EXPECT_EQ(HandlerJournal().size(), 3u);
}

TEST_F(GamePipelineHandlerTest, TheBiomeLineBesideTheCaptionCountsTheRoomsOfItsBiome) {
    engine::SceneObject& line = scene.CreateObject("Biome", &captionText->Object().GetTransform());
    line.Add<engine::UiRect>();
    engine::Label& biomeText = line.Add<engine::Label>();
    pipeline->biomeText = &biomeText;

    RunUntilPlayable();
    EXPECT_EQ(captionText->Text(), "Level 1");  // the caption's own words stay
    EXPECT_EQ(biomeText.Text(), "1/3");         // the fixtures' biome has no name to show
    WalkToTheExit();
    RunUntilPlayable();
    EXPECT_EQ(captionText->Text(), "Level 2");
    EXPECT_EQ(biomeText.Text(), "2/3");
    avatar->Kill();  // a loss replays the room: the same place
    ASSERT_TRUE(runner.RunUntil([&] { return !MovementOn(); }, 120));
    RunUntilPlayable();
    EXPECT_EQ(biomeText.Text(), "2/3");
}

}  // namespace
}  // namespace gametest
