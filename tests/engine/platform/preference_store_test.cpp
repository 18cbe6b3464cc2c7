/*
 * Runs the preference store against real files and checks what survives a clean quit, a kill, a
 * full disk and damage. PlayFrame and WholeFrame work through Prefs(), so a PreferenceStore must
 * be alive whenever they are called. PlayFrame writes records that can be derived from the frame
 * number, and WholeFrame reads the number back and checks each record against it, which exposes a
 * mixture of two frames. Most tests close one store before they open the next on the same folder,
 * because a folder admits one at a time.
 */
#include "engine/platform/preference_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/files.h"
#include "fixtures/temp_folder.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kRecords = 8;

// No file can grow while this lives.
class FullDisk {
 public:
  // Growing a file past the limit raises SIGXFSZ, which ends the process by default. It is ignored
  // before the limit drops, so that the write fails with an error the store can handle.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, since an ordinary process could not raise it again and the
    // destructor could not restore the old state.
    const rlimit nothing{0, before_.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

// Large enough for a frame's records to span many pages.
std::string RecordOf(int frame) { return std::string(20'000, static_cast<char>('a' + frame % 26)); }

// Save is called after every record, but the frame ends once. A store that put each Save on disk
// by itself could be caught with some records of this frame and some of the last.
void PlayFrame(int frame) {
  Prefs().SetInt("frame", frame);
  for (int record = 0; record < kRecords; ++record) {
    Prefs().SetString(std::to_string(record), RecordOf(frame));
    Prefs().Save();
  }
  Prefs().EndFrame();
}

// Neighbouring frames differ in their letter, so a stale record shows: frame 27 holds 'b' (27 % 26
// = 1) and frame 28 holds 'c'.
int WholeFrame() {
  const int frame = Prefs().GetInt("frame");
  for (int record = 0; record < kRecords; ++record) {
    EXPECT_TRUE(Prefs().GetString(std::to_string(record)) == RecordOf(frame)) << record << " in frame " << frame;
  }
  return frame;
}

// Tells `pipe` the number of each frame that it has saved.
[[noreturn]] void SaveForEver(const std::filesystem::path& folder, int pipe) {
  const PreferenceStore store(folder);
  // Numbering goes on from the last frame on disk, so it keeps rising from one round to the next.
  for (int frame = store.GetInt("frame") + 1;; ++frame) {
    PlayFrame(frame);
    // The number is sent after EndFrame has returned, so a frame that the reader hears of must
    // already be on disk.
    if (write(pipe, &frame, sizeof frame) < 0) _exit(1);
  }
}

TEST(PreferenceStore, KeepsEveryTypeThroughACleanQuitEvenUnsaved) {
  const TempFolder folder;
  // Awkward on purpose: a whole float that must not return as an int, digits with leading zeros
  // that must stay text, a key full of quoting characters, and a value with a zero byte, which
  // needs its length given.
  const std::map<std::string, PreferenceStore::Value> values{{"bool", true},  {"int", -7},
                                                             {"float", 0.1f}, {"whole", 2.0f},
                                                             {"1.0", "007"},  {"'; --", std::string("\0\xff", 2)}};
  {
    PreferenceStore store(folder.path() / "new");
    // Save is not called; closing the store at the end of the scope has to write the values.
    for (const auto& [key, value] : values) store.Set(key, value);
  }
  const PreferenceStore store(folder.path() / "new");
  for (const auto& [key, value] : values) EXPECT_EQ(store.Get(key), value) << key;
  // Text is not converted to a number and a number is not converted to text, so both give the
  // fallback, while an int can be read as a float.
  EXPECT_EQ(store.GetInt("1.0", 3), 3);
  EXPECT_EQ(store.GetString("int", "other"), "other");
  EXPECT_EQ(store.GetFloat("int"), -7.0f);
  EXPECT_TRUE(store.GetBool("absent", true));
}

TEST(PreferenceStore, ReopensToAWholeFrameHoweverOftenItIsKilled) {
  const TempFolder folder;
  for (int round = 0; round < 40; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForEver(folder.path(), ends[1]);
    // The parent must give up its writing end, or the reading loop after the kill would wait for
    // ever instead of meeting the end of the pipe.
    close(ends[1]);
    int saved = 0;
    // Blocks until the child has saved a frame in this round, so the kill cannot come before the
    // store is open.
    ASSERT_GT(read(ends[0], &saved, sizeof saved), 0);
    // Each round strikes at another point of a save.
    usleep(round * 130);
    kill(child, SIGKILL);
    // The child must be gone before the folder is opened again, as a living one would still hold
    // it.
    waitpid(child, nullptr, 0);
    while (read(ends[0], &saved, sizeof saved) > 0) continue;
    close(ends[0]);

    PreferenceStore store(folder.path());
    EXPECT_THAT(store.TakeNotices(), IsEmpty());
    // The kill may fall between saving a frame and telling of it, so the disk may be one frame
    // ahead of the last number read.
    EXPECT_THAT(WholeFrame(), testing::AnyOf(saved, saved + 1));
  }
}

TEST(PreferenceStore, TellsOfAFullDiskOnceAndCatchesUpWithTheNextSave) {
  const TempFolder folder, copy;
  PreferenceStore store(folder.path());
  PlayFrame(1);
  {
    const FullDisk full;
    PlayFrame(2);
    PlayFrame(3);
  }
  // Two frames failed, yet there is a single notice.
  EXPECT_THAT(store.TakeNotices(), ElementsAre(Field(&Notice::messageTerm, "notice.unsaved")));
  // The store still answers with the newest values, although the disk refused them.
  EXPECT_EQ(WholeFrame(), 3);

  store.Save();
  store.EndFrame();
  EXPECT_THAT(store.TakeNotices(), IsEmpty());
  // The open store holds its folder, so what reached the disk is read from a copy.
  std::filesystem::copy(folder.path(), copy.path());
  const PreferenceStore onDisk(copy.path());
  EXPECT_EQ(WholeFrame(), 3);
}

TEST(PreferenceStore, MovesEachDamagedFileAsideAndSaysSo) {
  const TempFolder folder;
  const auto file = folder.path() / "preferences.db";
  // The last damage overwrites bytes 4096 to 12287 and leaves the start of the file intact. The
  // file must be longer than 4096 bytes, or replace would throw.
  const std::vector<std::function<void(std::string&)>> damages{
      [](std::string& bytes) { bytes = "not a database at all"; },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(4096, 8192, 8192, '\x55'); },
  };
  std::map<std::string, std::string> keptAside;
  for (const auto& damage : damages) {
    {
      // This store has to close before the file is read and damaged, so that its contents are
      // complete.
      const PreferenceStore store(folder.path());
      PlayFrame(1);
    }
    std::string bytes = ReadFile(file).value();
    damage(bytes);
    ASSERT_TRUE(WriteFile(file, bytes));

    PreferenceStore store(folder.path());
    const std::vector<Notice> notices = store.TakeNotices();
    ASSERT_THAT(notices, ElementsAre(Field(&Notice::messageTerm, "notice.damaged")));
    EXPECT_FALSE(store.HasKey("frame"));
    // The notice's detail is the name under which the damaged file was kept. If two rounds shared
    // a name, the map would end with fewer entries than there are damages.
    keptAside[notices[0].detail] = bytes;
  }
  EXPECT_EQ(keptAside.size(), damages.size());
  for (const auto& [name, bytes] : keptAside) EXPECT_TRUE(ReadFile(folder.path() / name) == bytes) << name;
}

TEST(PreferenceStore, RefusesASecondGameAndAFolderThatIsNone) {
  const TempFolder folder;
  const PreferenceStore first(folder.path());
  EXPECT_THAT([&] { PreferenceStore second(folder.path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_THAT([&] { PreferenceStore other(folder.path() / "preferences.db"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the data folder")));
  // The failed constructions must leave Prefs() pointing at the store that is still running.
  EXPECT_EQ(&Prefs(), &first);
}

}  // namespace
}  // namespace bw
