// SPDX-License-Identifier: GPL-3.0-or-later
// The journal on disk: a write cut off anywhere in the last action loses
// that action only; damaged journals are told and set aside with their
// bytes unchanged, never played; a folder that cannot hold journals leaves
// the game playing unkept; a game some copy is playing is never claimed by
// another.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "GameJournal.h"
#include "JournalFiles.h"
#include "ScriptedGame.h"
#include "Unprivileged.h"

namespace quorbel {
namespace {

using namespace scripted;
using namespace test;
using journal::GameJournal;
using journal::JournalFault;
using journal::Unfinished;

// The reference game is played once, on first use, and then cached: every test compares its kept
// journals against this same action log.
const Played& reference() {
    static const Played p = playThrough(5);
    return p;
}

// Plays the reference game live, kept in `j`, up to `count` actions kept.
void playKept(Table& t, GameJournal& j, std::size_t from, std::size_t count) {
    // The log is copied into a new vector on each call, so the caller's Table keeps no reference
    // into the cached game.
    const std::vector<Action>& all = reference().log.actions;
    // Only a call with from == 0 attaches the journal and starts the game, so a later call for the
    // same table and journal must pass a nonzero `from`.
    if (from == 0) {
        t.session.keepIn(&j);
        t.session.setSeats(seats);
        t.session.setCoach(true);
        t.session.startNewGame();
    }
    // carryOn is given the first `count` actions and the index to go on from, so the pair of calls
    // (0, m - 1) then (m - 1, m) plays actions 0 to m - 2 and then action m - 1 alone.
    carryOn(t.session, t.front, std::vector<Action>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)), from);
}

// Opens `file` with SQLite and runs `statements`; an open failure ends this helper through
// ASSERT_EQ, and an exec failure is reported with SQLite's own message.
void sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // The message is set only when exec fails; freeing a null message is a no-op in SQLite.
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db); // checkpointed: the journal is one file again
}

// The WAL bytes of one action are cut at every length from all of them down to none, and a claim
// is expected to recover either that action or everything before it, with no fault.
TEST(Journal, AWriteCutAnywhereInTheLastActionLosesThatActionOnly) {
    const std::vector<Action>& all = reference().log.actions;
    // m is pushed forward while action m - 1 is an Answer: if action 59 is an Answer, m becomes
    // 61, and so on until the last action played is not an Answer.
    std::size_t m = 60;
    while (all[m - 1].kind == Action::Kind::Answer) ++m; // the question's own command before it
    const fs::path live = freshFolder(stateBase(), "live");
    Table t(5);
    GameJournal j(live);
    playKept(t, j, 0, m - 1);
    const fs::path file = j.file();
    // The WAL size after m - 1 actions marks where the last action's write begins.
    const std::uintmax_t before = fs::file_size(file.string() + "-wal");
    playKept(t, j, m - 1, m);
    // Both files are read while `j` still holds the game, so the last action is the WAL's bytes
    // past `before`.
    const std::string db = bytesOf(file), wal = bytesOf(file.string() + "-wal");
    // Without growth the loop below would cut nothing and prove nothing.
    ASSERT_GT(wal.size(), before);

    // Cut from the whole write down to none of it.
    const fs::path cut = freshFolder(stateBase(), "cut");
    // The copy keeps the journal's file name, so the claimer in `cut` treats it as a game journal.
    const fs::path copy = cut / file.filename();
    writeBytes(copy, db);
    writeBytes(copy.string() + "-wal", wal);
    // The post-decrement visits every size from wal.size() down to `before` inclusive: with before
    // = 1000 and a 1500-byte WAL, that is 501 rounds.
    for (std::uintmax_t size = wal.size() + 1; size-- > before;) {
        SCOPED_TRACE(size);
        fs::resize_file(copy.string() + "-wal", size);
        // The shared-memory index is removed so that each opening rebuilds it from the WAL as now
        // cut, not from the previous round.
        fs::remove(copy.string() + "-shm");
        // A fresh claimer each round; it is destroyed at the end of the round, before the next
        // cut.
        GameJournal claimer(cut);
        std::vector<JournalFault> faults;
        const std::optional<Unfinished> u = claimer.claim(faults);
        // The detail of faults.front() is only evaluated when the assertion fails, that is, when
        // faults is not empty.
        ASSERT_TRUE(faults.empty()) << faults.front().detail;
        ASSERT_TRUE(u.has_value());
        // Only the uncut WAL gives all m actions; any cut, even of one byte, gives m - 1.
        const std::size_t whole = size == wal.size() ? m : m - 1;
        ASSERT_EQ(u->actions, std::vector<Action>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(whole)));
        // Replay is tried only at the two ends, the whole write and none of it.
        if (size == wal.size() || size == before) {
            Table again(1);
            EXPECT_TRUE(again.session.replay(u->start, u->actions).ok);
        }
    }
}

// Writes a journal of the reference game's first actions into `folder`, as
// one file (no WAL), and returns it.
fs::path keptJournal(const fs::path& folder, std::size_t actions = 30) {
    // The game is played in its own folder, so the target folder holds only the copied journal.
    const fs::path live = freshFolder(stateBase(), "source");
    fs::path file;
    {
        // The block ends the Table and the GameJournal before the copy; a journal left unfinished
        // stays on disk, as the copies test below shows.
        Table t(5);
        GameJournal j(live);
        playKept(t, j, 0, actions);
        file = j.file();
    }
    const fs::path target = folder / file.filename();
    fs::copy_file(file, target);
    // The WAL is copied only when there is one; sql() then opens the copy and it becomes a single
    // file.
    if (fs::exists(file.string() + "-wal")) fs::copy_file(file.string() + "-wal", target.string() + "-wal");
    sql(target, "SELECT 1"); // merged into one file
    return target;
}

TEST(Journal, DamagedJournalsAreToldOnceAndSetAsideUnchanged) {
    struct Case {
        const char* what;
        // Builds the bad journal in `folder` and returns the path the claim should report.
        std::function<fs::path(const fs::path& folder)> make;
        JournalFault::Kind kind;
    };
    const std::vector<Case> cases = {
        {"random bytes",
         [](const fs::path& folder) {
             // A fixed seed gives the same bytes on every run.
             std::mt19937 r(3);
             std::string bytes(5000, '\0');
             for (char& c : bytes) c = static_cast<char>(r());
             // It is named like a journal, so the claim looks at it.
             writeBytes(folder / "game-1-1.sqlite", bytes);
             return folder / "game-1-1.sqlite";
         },
         JournalFault::Kind::Damaged},
        {"a database of another program",
         [](const fs::path& folder) {
             // This is a valid SQLite file with a `game` table, but not one this journal wrote.
             sql(folder / "game-2-1.sqlite", "CREATE TABLE game(start TEXT)");
             return folder / "game-2-1.sqlite";
         },
         JournalFault::Kind::Damaged},
        {"a page cut short",
         [](const fs::path& folder) {
             const fs::path f = keptJournal(folder);
             // Cutting 1000 bytes off the end leaves the database's last page incomplete.
             fs::resize_file(f, fs::file_size(f) - 1000);
             return f;
         },
         JournalFault::Kind::Damaged},
        {"another layout",
         [](const fs::path& folder) {
             const fs::path f = keptJournal(folder);
             // A layout number other than the one written is told as OtherLayout, not as Damaged.
             sql(f, "PRAGMA user_version = 2");
             return f;
         },
         JournalFault::Kind::OtherLayout},
        {"a beginning of another layout",
         [](const fs::path& folder) {
             const fs::path f = keptJournal(folder);
             // A changed 'game 1' in the stored start is also told as OtherLayout.
             sql(f, "UPDATE game SET start = replace(start, 'game 1', 'game 7')");
             return f;
         },
         JournalFault::Kind::OtherLayout},
        {"a broken action",
         [](const fs::path& folder) {
             const fs::path f = keptJournal(folder);
             // Action row 5 is overwritten with text the journal cannot read as an action.
             sql(f, "UPDATE actions SET action = 'x 00 0 00000' WHERE n = 5");
             return f;
         },
         JournalFault::Kind::Damaged},
        {"a seat without a name",
         [](const fs::path& folder) {
             const fs::path f = keptJournal(folder);
             sql(f, "UPDATE game SET start = replace(start, 'seat 0 Ann', 'seat 0 ')");
             return f;
         },
         JournalFault::Kind::Damaged},
        {"a folder in its place",
         [](const fs::path& folder) {
             // A folder with a journal's name must also be set aside, not opened.
             fs::create_directory(folder / "game-3-1.sqlite");
             return folder / "game-3-1.sqlite";
         },
         JournalFault::Kind::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = freshFolder(stateBase(), "damaged");
        const fs::path file = c.make(folder);
        // The bytes are taken before the claim moves the file; a folder has none, so "" is
        // expected on both sides.
        const std::string bytes = fs::is_regular_file(file) ? bytesOf(file) : "";
        GameJournal j(folder);
        std::vector<JournalFault> faults;
        EXPECT_FALSE(j.claim(faults).has_value()) << "no game is brought back";
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].kind, c.kind) << faults[0].detail;
        EXPECT_EQ(faults[0].file, file);
        EXPECT_FALSE(fs::exists(file)) << "set aside";
        ASSERT_FALSE(faults[0].setAsideAs.empty());
        // The set-aside copy must hold exactly the original bytes; for the folder case both sides
        // are "".
        EXPECT_EQ(fs::is_regular_file(faults[0].setAsideAs) ? bytesOf(faults[0].setAsideAs) : "", bytes);
        faults.clear();
        // A second claimer in the same folder must find nothing to report, so the set-aside name
        // is not taken as a journal again.
        EXPECT_FALSE(GameJournal(folder).claim(faults).has_value());
        EXPECT_TRUE(faults.empty()) << "told once";
    }
}

TEST(Journal, AGameTheRulesRefuseIsSetAsideAndANewGameIsKept) {
    const fs::path folder = freshFolder(stateBase(), "refused");
    const fs::path file = keptJournal(folder);
    // The lowest-numbered action, whatever its number, is replaced with one the rules refuse.
    sql(file, "UPDATE actions SET action = 'r 00 0 66666' WHERE n = (SELECT min(n) FROM actions)");
    const std::string bytes = bytesOf(file);
    GameJournal j(folder);
    std::vector<JournalFault> faults;
    const std::optional<Unfinished> u = j.claim(faults);
    // The claim itself succeeds: the refusal only shows when the game is replayed.
    ASSERT_TRUE(u.has_value());
    Table t(8);
    t.session.keepIn(&j);
    const Replayed r = t.session.replay(u->start, u->actions);
    ASSERT_FALSE(r.ok);
    // The caller sets the refused game aside after a failed replay, passing the replay's reason.
    const JournalFault fault = j.setAside(*u, r.why);
    EXPECT_EQ(fault.kind, JournalFault::Kind::Refused);
    EXPECT_EQ(bytesOf(fault.setAsideAs), bytes);
    // The set-aside file no longer matches game-*.sqlite, so the folder has no journal left.
    EXPECT_TRUE(journalsIn(folder).empty());
    // The game starts fresh, and is kept.
    t.session.setSeats(seats);
    t.session.startNewGame();
    t.session.roll();
    // The same journal object keeps the new game after a roll, and exactly one new journal file
    // appears.
    EXPECT_TRUE(j.keeping());
    EXPECT_EQ(journalsIn(folder).size(), 1u);
}

TEST(Journal, AFolderThatHoldsNoJournalLeavesTheGamePlayingUnkept) {
    struct Case {
        const char* what;
        std::function<fs::path()> folder;
        // This case runs play through asUnprivileged, so the read-only permissions apply.
        bool unprivileged;
    };
    const fs::path shared = fs::temp_directory_path() / ("journal-test-ro-" + std::to_string(::getpid()));
    const std::vector<Case> cases = {
        {"a file in the folder's place",
         [] {
             const fs::path f = freshFolder(stateBase(), "file") / "games";
             writeBytes(f, "not a folder");
             return f;
         },
         false},
        {"a read-only folder with a game in it",
         [&shared] {
             fs::remove_all(shared);
             fs::create_directories(shared);
             keptJournal(shared);
             // The files are readable by all and the folder cannot be written, so the game found
             // can be read but not claimed or changed.
             for (const auto& e : fs::directory_iterator(shared)) fs::permissions(e.path(), fs::perms(0644));
             fs::permissions(shared, fs::perms(0555));
             return shared;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = c.folder();
        // Each event is appended to one string, so each case is checked with a single comparison
        // of the whole sequence.
        const auto play = [&folder] {
            std::string said;
            GameJournal j(folder);
            std::vector<JournalFault> faults;
            if (j.claim(faults)) said += "claimed ";
            // Fault kinds are written as their JournalFault::Kind numbers.
            for (const JournalFault& f : faults) said += "fault " + std::to_string(int(f.kind)) + " ";
            Table t(4);
            t.session.keepIn(&j);
            t.session.setSeats(seats);
            t.session.startNewGame();
            t.session.roll();
            restAll(t.session);
            if (const auto f = j.takeFault()) said += "then " + std::to_string(int(f->kind)) + " ";
            // A second takeFault must return nothing, so the fault is reported only once.
            if (j.takeFault()) said += "twice ";
            said += t.session.game().rollPhase == RollPhase::Roll1 ? "rolled" : "stuck";
            return said;
        };
        const std::string said = c.unprivileged ? asUnprivileged(play) : play();
        if (c.unprivileged) {
            // The claim reports kind 4 and claims nothing, one fault of that kind follows during
            // play, and the game still reaches Roll1.
            EXPECT_EQ(said, "fault 4 then 4 rolled");
            EXPECT_EQ(journalsIn(folder).size(), 1u) << "the game found stays as it was";
        } else {
            // The file in the folder's place gives kind 3, before play and once during play.
            EXPECT_EQ(said, "fault 3 then 3 rolled");
        }
    }
    // Write permission is given back so that remove_all can delete the folder's contents.
    fs::permissions(shared, fs::perms(0755));
    fs::remove_all(shared);
}

TEST(Journal, AGameACopyIsPlayingIsNeverClaimedByAnother) {
    const fs::path folder = freshFolder(stateBase(), "copies");
    std::vector<JournalFault> faults;
    auto first = std::make_unique<GameJournal>(folder);
    Table t(5);
    playKept(t, *first, 0, 20);
    GameJournal second(folder), third(folder);
    // While `first` lives, its game cannot be claimed by any other GameJournal on the same folder.
    EXPECT_FALSE(second.claim(faults).has_value()) << "the first copy is playing it";
    first.reset(); // the first copy ends without finishing: its game stays
    // The session still points at the destroyed journal and is detached before `t` is used again.
    t.session.keepIn(nullptr);
    const std::optional<Unfinished> u = second.claim(faults);
    ASSERT_TRUE(u.has_value());
    // All 20 kept actions come back to the second copy.
    EXPECT_EQ(u->actions.size(), 20u);
    EXPECT_FALSE(third.claim(faults).has_value()) << "the second copy has claimed it";
    // One vector gathers the faults of all three claims, so none of them reported a fault.
    EXPECT_TRUE(faults.empty());
    // Left for a new game: the journal goes.
    second.abandon(*u);
    EXPECT_TRUE(journalsIn(folder).empty());
}

} // namespace
} // namespace quorbel
