/*
 * Checks when values set through PlayerPrefs reach the database file while an engine runs. Writes
 * wait in memory and are committed at the end of a frame, by an explicit Save, or when the engine
 * is destroyed. Most tests start an engine on the fixture's folder and look at the file through a
 * second connection, or start another engine to see what survived. The last test swaps in a store
 * without a file to check defaults and deletion.
 */
#include "engine/prefs/PrefsService.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include "PrefsTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {

using namespace test;

// Writes its key when its object goes away: at shutdown, that is while the engine is being destroyed.
class WritesOnDestroy : public Component {
 public:
  void OnDestroy() override { PlayerPrefs::SetInt("written at shutdown", 1); }
};

class PrefsServiceTest : public PrefsFolderTest {
 protected:
  // Points the engine at the fixture's folder, so a second engine in the same test finds what the
  // first one left. Returning a pointer lets a test choose the moment of destruction.
  std::unique_ptr<Engine> StartEngine() {
    auto engine = std::make_unique<Engine>();
    auto facts = std::make_unique<HeadlessAppFacts>();
    facts->dataPath = folder_.string();
    engine->SetAppFacts(std::move(facts));
    return engine;
  }
};

TEST_F(PrefsServiceTest, WritesOfAFrameReachTheDiskAtItsEnd) {
  std::unique_ptr<Engine> engine = StartEngine();
  PlayerPrefs::SetInt("before the frame", 1);
  // A separate connection sees only what has been committed, which makes it a witness for the disk
  // and not for the store's memory.
  RawDb raw(File());
  // Tells a hook that never ran from one that found no row, since a missing row reads as an empty
  // string.
  std::string seenBeforeCommit = "not run";
  engine->AddPhaseHook(FramePhase::Update, [] {
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "pip");
  });
  // Even a hook in the last part of the frame runs ahead of the commit, so it must not see the row
  // yet.
  engine->AddPhaseHook(FramePhase::EndOfFrame, [&] { seenBeforeCommit = raw.Row("level"); });
  EXPECT_EQ(raw.Count(), 0);

  engine->Step();
  EXPECT_EQ(seenBeforeCommit, "") << "nothing is written before the frame's commit";
  EXPECT_EQ(raw.Row("before the frame"), "int|1");
  EXPECT_EQ(raw.Row("level"), "int|2");
  EXPECT_EQ(raw.Row("volume"), "float|0.5");
  EXPECT_EQ(raw.Row("name"), "string|pip");
  EXPECT_FALSE(PlayerPrefs::Store().HasUncommittedChanges());
}

TEST_F(PrefsServiceTest, SaveCommitsAtOnce) {
  std::unique_ptr<Engine> engine = StartEngine();
  PlayerPrefs::SetInt("crystals", 40);
  RawDb raw(File());
  EXPECT_EQ(raw.Row("crystals"), "");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(raw.Row("crystals"), "int|40");
}

TEST_F(PrefsServiceTest, ShutdownCommitsWhatTheLastComponentsWrote) {
  {
    std::unique_ptr<Engine> engine = StartEngine();
    PlayerPrefs::SetInt("level", 3);
    GameObject::Create("saver")->AddComponent<WritesOnDestroy>();
    engine->Step();
    // Set after the last step, so no frame end will commit it. It must be saved by the shutdown,
    // together with the value that the component writes while the engine is being destroyed.
    PlayerPrefs::SetInt("level", 4);
  }
  std::unique_ptr<Engine> engine = StartEngine();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("written at shutdown"), 1);
}

// A process killed outright keeps every frame it finished and nothing of the frame it was in.
TEST_F(PrefsServiceTest, KilledProcessLosesOnlyTheFrameInProgress) {
  // forked, so that the child writes to this test's folder
  GTEST_FLAG_SET(death_test_style, "fast");
  // The statement runs in a child process, so the kill does not end the test itself; the parent
  // then opens the folder the child wrote to.
  EXPECT_EXIT(
      {
        std::unique_ptr<Engine> engine = StartEngine();
        PlayerPrefs::SetInt("finished frame", 1);
        engine->Step();
        engine->AddPhaseHook(FramePhase::Update, [] {
          // Overwrites a value that is already committed, so the parent reading 1 shows that the
          // unfinished frame left no trace.
          PlayerPrefs::SetInt("finished frame", 2);
          PlayerPrefs::SetInt("frame in progress", 1);
          // This signal cannot be caught, so no destructor gets the chance to commit.
          std::raise(SIGKILL);
        });
        engine->Step();
      },
      ::testing::KilledBySignal(SIGKILL), "");
  std::unique_ptr<Engine> engine = StartEngine();
  EXPECT_EQ(PlayerPrefs::GetInt("finished frame"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("frame in progress"));
}

TEST_F(PrefsServiceTest, MissingOrOtherKindReadsTheDefault) {
  Engine engine;
  // Supplies a store that has no file, so this test depends on no folder.
  engine.AddService(std::make_unique<PrefsService>(engine, PrefsStore::InMemory()));
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("k"), 0.f);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "");
  PlayerPrefs::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefs::Store().HasUncommittedChanges()) << "deleting a missing key does nothing";

  // Text that looks like a number is still a string; the numeric reads give their defaults and do
  // not parse 12.
  PlayerPrefs::SetString("k", "12");
  EXPECT_TRUE(PlayerPrefs::HasKey("k"));
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("k"), 0.f);
  std::int32_t i = 7;
  EXPECT_FALSE(PlayerPrefs::TryGetInt("k", i));
  // A failed read leaves the caller's variable untouched.
  EXPECT_EQ(i, 7);

  PlayerPrefs::SetInt("other", 1);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  EXPECT_FALSE(PlayerPrefs::HasKey("other"));
  // Without a file a save still reports success; IsPersistent is what tells that nothing outlives
  // the process.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(PlayerPrefs::Store().IsPersistent());
}

}  // namespace
}  // namespace engine
