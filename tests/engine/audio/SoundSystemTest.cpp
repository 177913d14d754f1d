/*
 * Runs the sound system against a RecordingOutput, which notes what would have sounded, and then
 * the device output by itself. Tests ask for sounds by name, step the engine in fixed frames and
 * compare the records with the state the system reports. Two things are kept apart throughout: the
 * loop a channel is meant to play (LoopOn) and the one the output is playing (LoopPlaying). Faults
 * in the sound table or its files are checked through the captured log, and must end in silence
 * rather than a crash.
 */
#include "engine/audio/SoundSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/audio/DeviceOutput.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/SoundFolder.h"

namespace {

using audio_testing::SoundFolder;
using audio_testing::Wav;
using engine::LoopChannel;

constexpr float FrameTime = 1.0f / 60.0f;

// An engine with sounds on a recording, loaded from a folder of three sounds.
class SoundSystemTest : public testing::Test {
protected:
    // Three names share two files: click and tick play the same WAV under different settings. The
    // SoundFolder writes the table, but the WAVs must be written before Load, which fails when a
    // listed file is missing.
    SoundSystemTest()
        : folder(R"({"sounds": {
              "click": {"file": "sounds/click.wav", "volume": 0.5},
              "tick": {"file": "sounds/click.wav", "every": 0.1},
              "hum": {"file": "sounds/hum.wav", "volume": 0.3}}})") {
        folder.Write("sounds/click.wav", Wav(200));
        folder.Write("sounds/hum.wav", Wav(2000));
        auto output = std::make_unique<engine::RecordingOutput>(engine.clock);
        // Taken before the move: sounds owns the output from then on, and this pointer only looks
        // at it.
        recording = output.get();
        sounds.SetOutput(std::move(output));
        loaded = sounds.Load(folder.path);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FrameTime);
    }

    // Declared first, so the log is captured from before the engine exists until after it is gone.
    // The engine likewise outlives sounds, which is built on it.
    engine::LogCapture log;
    engine::Engine engine;
    engine::SoundSystem sounds{engine};
    SoundFolder folder;
    engine::RecordingOutput* recording = nullptr;
    bool loaded = false;
};

// Five frames, numbered 0 to 4, have run when the click is asked for, so it is recorded at frame
// 5. Its volume is the 0.5 from the table.
TEST_F(SoundSystemTest, PlaysANamedSoundOnceAtTheFrameItIsAskedFor) {
    ASSERT_TRUE(loaded);
    EXPECT_EQ(engine.Sounds(), &sounds);
    Frames(5);
    sounds.Play("click");
    Frames(1);
    ASSERT_EQ(recording->OnceNames(), std::vector<std::string>{"click"});
    const engine::SoundRecord& record = recording->Records().back();
    EXPECT_EQ(record.frame, 5u);
    EXPECT_FLOAT_EQ(record.volume, 0.5f);
    EXPECT_TRUE(log.Contains("Sound click at frame 5"));
}

// Each way of being quiet drops a one-shot and holds a loop, and sound comes back when it ends.
struct QuietCase {
    const char* what;
    // Both objects are passed because a case may act on the engine or on the sound system.
    std::function<void(engine::Engine&, engine::SoundSystem&)> quiet;
    std::function<void(engine::Engine&, engine::SoundSystem&)> loud;
};

TEST_F(SoundSystemTest, NothingSoundsWhileTheGameIsPausedAwayOrSwitchedOff) {
    const std::vector<QuietCase> cases = {
        {"time scale 0", [](engine::Engine& e, engine::SoundSystem&) { e.clock.timeScale = 0.0f; },
         [](engine::Engine& e, engine::SoundSystem&) { e.clock.timeScale = 1.0f; }},
        {"window away", [](engine::Engine& e, engine::SoundSystem&) { e.Suspend(true); },
         [](engine::Engine& e, engine::SoundSystem&) { e.Suspend(false); }},
        {"switched off", [](engine::Engine&, engine::SoundSystem& s) { s.SetEnabled(false); },
         [](engine::Engine&, engine::SoundSystem& s) { s.SetEnabled(true); }},
    };
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by the cases, so the records are emptied to let the click counts
        // start from zero.
        recording->Clear();
        c.quiet(engine, sounds);
        // A changed time scale is just a value in the clock, so the system gets a frame to notice
        // it.
        Frames(1);
        EXPECT_FALSE(sounds.Audible());
        sounds.Play("click");
        sounds.StartLoop(LoopChannel::Room, "hum", 0.5f);
        Frames(3);
        EXPECT_EQ(recording->CountOnce("click"), 0);
        EXPECT_EQ(recording->LoopPlaying(LoopChannel::Room), "");
        EXPECT_EQ(sounds.LoopOn(LoopChannel::Room), "hum");  // still meant, for when sound returns

        c.loud(engine, sounds);
        Frames(1);
        EXPECT_TRUE(sounds.Audible());
        EXPECT_EQ(recording->LoopPlaying(LoopChannel::Room), "hum");
        sounds.Play("click");
        // One, not two: the click asked for during the quiet was dropped, not kept for later.
        EXPECT_EQ(recording->CountOnce("click"), 1);
        // Leaves the channel empty for the next case.
        sounds.StopLoop(LoopChannel::Room);
        EXPECT_EQ(recording->LoopPlaying(LoopChannel::Room), "");
    }
}

TEST_F(SoundSystemTest, PausingHoldsTheLoopsAndResumingGoesOn) {
    sounds.StartLoop(LoopChannel::Music, "hum", 1.0f);
    engine.clock.timeScale = 0.0f;
    Frames(2);
    engine.clock.timeScale = 1.0f;
    Frames(2);
    std::vector<engine::SoundAction> actions;
    for (const engine::SoundRecord& r : recording->Records()) actions.push_back(r.action);
    // Two frames pass in each state, yet there is one Pause and one Resume: the output is told of
    // changes, not of every frame. The loop is also not started a second time.
    EXPECT_EQ(actions, (std::vector<engine::SoundAction>{engine::SoundAction::LoopStart, engine::SoundAction::Pause,
                                                         engine::SoundAction::Resume}));
    EXPECT_EQ(recording->LoopPlaying(LoopChannel::Music), "hum");
}

// No frame is run here, so SetEnabled has to act at once. The last record is the master volume
// going to 0, and switching on again restarts the loop the channel was still meant to play.
TEST_F(SoundSystemTest, SwitchingOffStopsTheLoopsAndSilencesTheOutput) {
    sounds.StartLoop(LoopChannel::Music, "hum");
    sounds.SetEnabled(false);
    EXPECT_EQ(recording->LoopPlaying(LoopChannel::Music), "");
    EXPECT_FLOAT_EQ(recording->Records().back().volume, 0.0f);
    EXPECT_EQ(recording->Records().back().action, engine::SoundAction::Volume);
    sounds.SetEnabled(true);
    EXPECT_EQ(recording->LoopPlaying(LoopChannel::Music), "hum");
}

TEST_F(SoundSystemTest, ASoundAskedForAgainTooSoonIsNotPlayedAgain) {
    for (int i = 0; i < 60; ++i) {
        sounds.Play("tick");
        Frames(1);
    }
    std::vector<uint64_t> frames;
    for (const engine::SoundRecord& r : recording->Records()) frames.push_back(r.frame);
    // "every" is 0.1 s, or 6 frames. Asked for on 60 frames in a row, tick can play at 0, 6, 12
    // and so on to 54, which is 10 times. The lower bound leaves room for rounding: a gap of 7
    // frames gives 9 plays.
    ASSERT_GE(frames.size(), 8u);
    ASSERT_LE(frames.size(), 10u);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 6u);
}

TEST_F(SoundSystemTest, AnUnknownNameIsReportedOnceAndStaysSilent) {
    sounds.Play("boom");
    sounds.Play("boom");
    EXPECT_EQ(log.Count("no sound named \"boom\""), 1);
    EXPECT_TRUE(recording->Records().empty());
}

TEST(SoundSystem, AMissingOrBrokenFileIsReportedAndStaysSilent) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::SoundSystem sounds(engine);
    auto output = std::make_unique<engine::RecordingOutput>(engine.clock);
    engine::RecordingOutput* recording = output.get();
    sounds.SetOutput(std::move(output));
    SoundFolder folder(R"({"sounds": {"gone": {"file": "sounds/gone.wav"}, "bad": {"file": "sounds/bad.wav"},
                                      "loud": {"file": "sounds/bad.wav", "volume": 3}}})");
    folder.Write("sounds/bad.wav", "this is not a sound file");
    // One load has to report all three faults, so it may not stop at the first. Each message leads
    // from the table through the entry to the field at fault.
    EXPECT_FALSE(sounds.Load(folder.path));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "sounds/sounds.json: sounds.gone.file: sounds/gone.wav: no such sound file"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sounds/sounds.json: sounds.bad.file: sounds/bad.wav: neither"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sounds/sounds.json: sounds.loud.volume"));
    sounds.Play("gone");
    sounds.StartLoop(LoopChannel::Music, "bad");
    // A frame is run so that a loop start put off until the next update would show up too.
    engine.Frame(FrameTime);
    EXPECT_TRUE(recording->Records().empty());
}

TEST(SoundSystem, AFolderWithoutASoundTableIsReportedAndSilent) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::SoundSystem sounds(engine);
    EXPECT_FALSE(sounds.Load(std::filesystem::temp_directory_path() / "sawrooms-no-such-folder"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sounds/sounds.json: cannot be read"));
    sounds.Play("anything");  // no crash, nothing to play
}

TEST(DeviceOutput, AMachineWithoutAnAudioDeviceSaysSoOnceAndPlaysSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    // The variable has to be set while the output opens, since SDL picks its audio driver then; it
    // is unset right after so that later tests are not affected.
    std::unique_ptr<engine::SoundOutput> output = engine::OpenDeviceOutput();
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(log.Count("playing silently"), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
    SoundFolder folder(R"({"sounds": {}})");
    folder.Write("sounds/a.wav", Wav(100));
    std::string error;
    const engine::SoundId id = output->Load("a", folder.path / "sounds/a.wav", error);
    // Even the silent output gives a real id for a good file, so callers need no special case.
    EXPECT_NE(id, engine::NoSound) << error;
    output->PlayOnce(id, 1.0f);
    output->StartLoop(LoopChannel::Music, id, 1.0f, 0.5f);
    // Still the one line from opening: playing without a device adds nothing to the log.
    EXPECT_EQ(log.Entries().size(), 1u);
}

#if SAWROOMS_HAS_MIXER
// CI has no sound card: SDL's dummy driver mixes into nothing, through the real mixer path.
TEST(DeviceOutput, PlaysThroughTheMixerOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::LogCapture log;
    {
        // The block ends the output's life before the driver variable is unset.
        std::unique_ptr<engine::SoundOutput> output = engine::OpenDeviceOutput();
        EXPECT_EQ(log.Count("playing silently"), 0);
        SoundFolder folder(R"({"sounds": {}})");
        // 2205 samples at 22050 Hz are a tenth of a second.
        folder.Write("sounds/a.wav", Wav(2205));
        folder.Write("sounds/bad.wav", "no sound");
        std::string error;
        const engine::SoundId id = output->Load("a", folder.path / "sounds/a.wav", error);
        // The calls below need a valid id, so the test stops here without one.
        ASSERT_NE(id, engine::NoSound) << error;
        EXPECT_EQ(output->Load("bad", folder.path / "sounds/bad.wav", error), engine::NoSound);
        EXPECT_FALSE(error.empty());
        // Nothing is compared from here on; the calls only have to get through the mixer without
        // crashing.
        output->PlayOnce(id, 0.5f);
        output->StartLoop(LoopChannel::Room, id, 0.5f, 0.2f);
        output->Pause(true);
        output->Pause(false);
        output->SetMasterVolume(0.0f);
        output->StopLoop(LoopChannel::Room, 0.1f);
    }
    ::unsetenv("SDL_AUDIODRIVER");
}
#endif

}  // namespace
