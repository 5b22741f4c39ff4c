/*
 * Checks the save store against real SQLite files: types across runs, damage, kills, a second
 * process, unwritable folders and a full disk. EndRun closes the store, so tests call it, or
 * Reopen, to make the next read come from disk. Other processes are started with Fork, and Tamper
 * edits the file between runs. The fixture gathers log lines, because several tests require
 * exactly one message, or none.
 */
#include "engine/storage/prefs.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "support/temp_folder.h"

namespace throng {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Prefs : public testing::Test {
protected:
    Prefs() {
        log::SetSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // Ends the run while the sink is still set, then removes the sink, which writes into a member
    // about to be destroyed.
    ~Prefs() override {
        EndRun();
        log::SetSink({});
    }

    void Reopen() {
        EndRun();
        prefs::Open(save);
    }

    /// Runs `code` in a process of its own, which ends with its result.
    static pid_t Fork(const std::function<bool()>& code) {
        // An open SQLite connection must not be carried across a fork, so the child starts without
        // a store and opens its own.
        EndRun();
        const pid_t child = fork();
        // _exit skips destructors, so the child does not delete the temporary folder that the
        // parent still uses.
        if (child == 0) _exit(code() ? 0 : 1);
        return child;
    }
    // Waits for the child to end. The raw status is 0 when its code returned true, and -1 remains
    // if the wait itself fails.
    static int StatusOf(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }
    // Also false when Open succeeds, and the store is then left open.
    bool IsRefused(std::string_view reason) const {
        return testing::Matches(ThrowsMessage<std::runtime_error>(HasSubstr(reason)))([&] { prefs::Open(save); });
    }

    /// Runs `sql` on the save as another program would, with the game's store closed.
    void Tamper(const std::string& sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    test::TempFolder folder;
    fs::path save = folder / "save.db";
    std::vector<std::string> lines;
};

TEST_F(Prefs, ValuesKeepTheirTypesAcrossRuns) {
    // The length of 23 counts the embedded zero and the byte 0xff, which is not valid UTF-8. Both
    // have to survive as key and as value.
    const std::string awkward("'); DROP TABLE prefs;\0\xff", 23);
    prefs::Open(save);
    prefs::SetInt("old", 1);
    // Puts "old" into the file first, so DeleteAll has to remove it from disk and not just from
    // memory.
    prefs::Flush();
    prefs::DeleteAll();
    prefs::SetInt("int", -7);
    prefs::SetFloat("whole float", 3);
    prefs::SetString("digits", "0012");
    prefs::SetString(awkward, awkward);
    prefs::SetString("empty", "");
    prefs::SetInt("retyped", 1);
    prefs::SetFloat("retyped", 0.1f);
    prefs::SetInt("gone", 1);
    prefs::DeleteKey("gone");
    // A copy, taken before the file is read again.
    const auto before = prefs::All();  // NOLINT(performance-unnecessary-copy-initialization)

    Reopen();
    EXPECT_EQ(prefs::All(), before);
    EXPECT_EQ(before.size(), 6u);
    // "0012" stays a string, so reading it as an integer gives the fallback instead of 12.
    EXPECT_EQ(prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(prefs::GetFloat("retyped"), 0.1f);
}

TEST_F(Prefs, AStoredIntegerBeyondOursIsHeldAtItsEndNotCut) {
    prefs::Open(save);
    prefs::SetInt("level", 1);
    EndRun();
    // 4294967297 is 2^32 + 1, and cutting it to 32 bits would give a plausible 1. The low value
    // would become -1 in the same way.
    Tamper("INSERT INTO prefs VALUES ('high', 4294967297), ('low', -4294967297), ('edge', 2147483647)");
    Reopen();
    EXPECT_EQ(prefs::GetInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs::GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs::GetInt("edge"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs::GetInt("level"), 1);
}

TEST_F(Prefs, ASaveThatOpensButTakesNoWriteIsSetAside) {
    // Each of these opens and can be read, but refuses the insert: a view, a trigger that aborts,
    // and a check that only negative values pass. Reading alone would not reveal the trouble.
    for (const char* table :
         {"CREATE VIEW prefs AS SELECT 'level' AS key, 3 AS value",
          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO prefs VALUES ('level', 3);"
          "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value CHECK (value < 0)) WITHOUT ROWID"}) {
        SCOPED_TRACE(table);
        lines.clear();
        // Clears the set-aside file of the previous round too, so the name without a number is
        // free again.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        Tamper(table);
        prefs::Open(save);
        EXPECT_THAT(lines, ElementsAre(HasSubstr("is damaged")));
        EXPECT_TRUE(prefs::All().empty());
        prefs::SetInt("level", 2);
        Reopen();
        EXPECT_EQ(prefs::GetInt("level"), 2);
        EXPECT_TRUE(fs::exists(folder / "save.db.damaged"));
        EndRun();
    }
}

TEST_F(Prefs, ATraceHoldsEachKeyReadWithItsFirstTypeUntilTheRunEnds) {
    prefs::GetInt("before");
    EXPECT_TRUE(prefs::Reads().empty());
    prefs::TraceReads();
    prefs::SetString("written only", "x");
    EXPECT_EQ(prefs::GetInt("level", 1), 1);
    prefs::GetFloat("level", 9);
    prefs::GetString("name", "Ann");
    // The level keeps the integer 1 of its first read, not the later float 9. With nothing stored,
    // the fallback is what gets recorded, and a key that is only written does not appear.
    EXPECT_EQ(prefs::Reads(), (std::map<std::string, prefs::Value, std::less<>>{{"level", 1}, {"name", "Ann"}}));
    EndRun();
    EXPECT_TRUE(prefs::Reads().empty());
}

TEST_F(Prefs, AKillAtAnyMomentLeavesOneWholeFrame) {
    constexpr int kKeys = 30;
    // The whole content follows from the frame number, so the parent can rebuild what a killed
    // writer must have left. Frame 0 stands for an empty store, and frame 27 fills its strings
    // with 'b'.
    const auto stateOf = [](int frame) {
        std::map<std::string, prefs::Value, std::less<>> state;
        if (frame == 0) return state;
        state["frame"] = frame;
        for (int i = 0; i < kKeys; ++i)
            state[std::to_string(i)] = std::string(400, static_cast<char>('a' + frame % 26));
        return state;
    };
    std::minstd_rand random;
    int lastFrame = 0;
    // Makes 40 kills, and goes on up to 400 if no frame has reached the disk yet, so that a slow
    // machine does not test empty files alone.
    for (int kills = 0; kills < 40 || (lastFrame == 0 && kills < 400); ++kills) {
        const pid_t writer = Fork([&] {
            prefs::Open(save);
            for (int frame = prefs::GetInt("frame") + 1;; ++frame) {
                // Every key is replaced in every frame, so a file that mixed two frames would hold
                // letters that do not match its number.
                prefs::DeleteAll();
                for (const auto& [key, value] : stateOf(frame)) {
                    key == "frame" ? prefs::SetInt(key, frame) : prefs::SetString(key, std::get<std::string>(value));
                }
                prefs::Save();
                prefs::EndFrame();
            }
            return false;
        });
        // Delays from 0 to just under 40 ms let the kill land while the store opens, writes or
        // rests. The generator has its default seed, so the delays repeat from run to run.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(writer, SIGKILL);
        // Waiting here also makes sure the writer and its lock are gone before the save is
        // reopened.
        ASSERT_TRUE(WIFSIGNALED(StatusOf(writer)));

        Reopen();
        // A later kill may not bring back an older frame than one already seen on disk.
        ASSERT_GE(prefs::GetInt("frame"), lastFrame);
        lastFrame = prefs::GetInt("frame");
        ASSERT_TRUE(prefs::All() == stateOf(lastFrame)) << "after kill " << kills;
    }
    EXPECT_GT(lastFrame, 0);
    EXPECT_THAT(lines, ElementsAre());
}

TEST_F(Prefs, ADamagedSaveIsSetAsideWithOneMessage) {
    prefs::Open(save);
    for (int i = 0; i < 200; ++i) prefs::SetString(std::to_string(i), std::string(100, 'x'));
    EndRun();
    const std::string sound = folder.Read("save.db");
    // Too short, not a database at all, cut after 8192 bytes, and cut by 512 or 7 bytes at the
    // end. The 200 strings above make the file long enough for these cuts to lose data.
    const std::vector<std::string> damaged{"x", std::string(8192, '?'), sound.substr(0, 8192),
                                           sound.substr(0, sound.size() - 512), sound.substr(0, sound.size() - 7)};

    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        lines.clear();
        folder.Write("save.db", damaged[i]);
        prefs::Open(save);
        EXPECT_TRUE(prefs::All().empty());
        prefs::SetInt("level", 2);
        Reopen();
        EXPECT_EQ(prefs::GetInt("level"), 2);
        EXPECT_THAT(lines, ElementsAre(HasSubstr("is damaged")));
        EndRun();
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        // Copies are numbered from the second on: save.db.damaged, save.db.damaged2, up to
        // save.db.damaged5. Each must hold its own bytes, so none has overwritten another.
        EXPECT_TRUE(folder.Read("save.db.damaged" + (i ? std::to_string(i + 1) : "")) == damaged[i]) << i;
    }
}

TEST_F(Prefs, ASecondCopyIsRefused) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t first = Fork([&] {
        prefs::Open(save);
        // The byte tells the parent that the save is open, and pause then keeps the process, and
        // its hold on the file, alive until it is killed.
        return write(ready[1], "!", 1) == 1 && pause();
    });
    // With the parent's writing end closed, read returns 0 if the child dies early instead of
    // waiting forever.
    close(ready[1]);
    char signal = 0;
    EXPECT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    EXPECT_TRUE(IsRefused("another copy of the game"));
    // By any other name, and with nothing beside the file to delete that would let a second copy in.
    for (const auto& other : fs::directory_iterator(folder.Path())) {
        if (other.path() != save) fs::remove(other.path());
    }
    // A hard link is the same file under another path, so the refusal has to depend on the file
    // itself and not on its name.
    fs::create_hard_link(save, folder / "link.db");
    save = folder / "link.db";
    EXPECT_TRUE(IsRefused("another copy of the game"));
    kill(first, SIGKILL);
    // Once the first process is gone, nothing it left behind may keep the save locked.
    StatusOf(first);
    EXPECT_NO_THROW(prefs::Open(save));
}

TEST_F(Prefs, AnUnwritableFolderIsRefused) {
    constexpr uid_t kNobody = 65534;  // Root may write anywhere.
    fs::permissions(folder.Path(), static_cast<fs::perms>(0555));
    // The user change cannot be undone, so it happens in a child, whose exit status carries the
    // result back.
    const pid_t player =
        Fork([&] { return (geteuid() != 0 || setuid(kNobody) == 0) && IsRefused("cannot be written"); });
    EXPECT_EQ(StatusOf(player), 0);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    // Write access is needed again for the file below and for removing the folder.
    fs::permissions(folder.Path(), fs::perms::owner_all);

    // The save's parent is now a plain file, so the path cannot exist.
    save = folder.Write("file", "") / "save.db";
    EXPECT_TRUE(IsRefused("cannot use the save file"));
}

TEST_F(Prefs, AFullDiskIsReportedOnceAndRetried) {
    prefs::Open(save);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to one byte. Keeping the hard limit lets the process raise it
    // again without privileges.
    const rlimit full{1, roomy.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into a failed write that the store can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (const char* key : {"coins", "gems"}) {
        prefs::SetInt(key, 5);
        EXPECT_FALSE(prefs::Flush());
        EXPECT_EQ(prefs::CurrentTrouble(), prefs::Trouble::DiskFull);
    }
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);
    // One flush writes both values held back so far. Two failures and this recovery may log only
    // two lines in all.
    EXPECT_TRUE(prefs::Flush());
    EXPECT_EQ(prefs::CurrentTrouble(), prefs::Trouble::None);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Cannot save"), HasSubstr("works again")));

    Reopen();
    EXPECT_EQ(prefs::GetInt("coins") + prefs::GetInt("gems"), 10);
}

}  // namespace
}  // namespace throng
