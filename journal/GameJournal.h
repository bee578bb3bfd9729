// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of the game in progress: one SQLite file per game (WAL, one
// transaction per action, so an action is on disk before it shows and a
// cut-off write loses only itself), in an owner-only folder under the state
// folder. Each copy of the program keeps its own game in its own file and
// holds a lock on it (flock on a companion lock file, let go by the system
// when the copy ends, however it ends); a journal whose lock is free is a
// game some copy left unfinished, and the first copy to take its lock may
// resume it.
//
// The actions are written with SQLite's normal syncing in WAL (the write
// reaches the system at once, a kill loses nothing) and a thread of the
// journal's own syncs them to the disk, so keeping an action never waits
// for the disk; the beginning of a game is synced before it is used.
//
// Whatever the file holds is read as hostile: a journal that cannot be read,
// is of another layout or that the rules do not replay is reported once and
// set aside (renamed, its bytes unchanged), never played. A journal that
// cannot be written is reported once and the game plays on unkept.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "Actions.h"
#include "Session.h"

struct sqlite3;

namespace quorbel::journal {

// What went wrong with a journal, for the window to word.
struct JournalFault {
    enum class Kind {
        Damaged,      // `file` cannot be read as a journal: set aside as `setAsideAs`
        OtherLayout,  // `file` was kept by another version of the game: set aside
        Refused,      // the rules did not replay `file` (`detail` says where): set aside
        NotAFolder,   // the journals' folder `file` cannot be made or is no folder: nothing is kept
        NotWritable,  // `file` (or its folder) cannot be written: the game plays on unkept
    };
    Kind kind = Kind::Damaged;
    std::filesystem::path file;
    std::filesystem::path setAsideAs; // empty when it could not be moved aside either
    std::string detail;               // plain words, for a log; the window words `kind`
};

// A game some copy left unfinished, claimed by this one (its lock held).
struct Unfinished {
    std::filesystem::path file;
    GameStart start;
    std::vector<Action> actions;
};

// What the New Game dialog offers: "Resume: Ann and Computer (Strong), turn 7 of 13".
struct ResumeOffer {
    std::vector<Seat> seats; // names and kinds, cards empty
    int turn = 1;            // of the seat on turn
    int turns = turnsPerPlayer;
};
// The offer for a game rebuilt (replayed) in `game`.
ResumeOffer offerOf(const Game& game);

class GameJournal final : public SessionLog {
public:
    // Journals are kept in `folder` (made owner-only when missing).
    explicit GameJournal(std::filesystem::path folder);
    ~GameJournal() override;
    GameJournal(const GameJournal&) = delete;
    GameJournal& operator=(const GameJournal&) = delete;
    // `$XDG_STATE_HOME/quorbel/games` (or ~/.local/state/quorbel/games).
    static std::filesystem::path defaultFolder();

    // Looks for a game left unfinished by a copy that has ended (before this
    // journal keeps a game of its own); the newest readable one is claimed (its lock held until it is adopted, set aside
    // or abandoned). Journals that cannot be read are set aside and told in
    // `faults` on the way; one locked by a running copy is left alone.
    std::optional<Unfinished> claim(std::vector<JournalFault>& faults);
    // The claimed game is taken up: its journal goes on where it stopped.
    // Adopted before the session replays it, so that the answer to a
    // question the replay asks again is kept.
    void adopt(const Unfinished& game);
    // The claimed game was not replayed by the rules: set aside and told.
    JournalFault setAside(const Unfinished& game, const std::string& why);
    // The claimed game is not to be resumed (a new one started instead): its
    // journal goes (the caller keeps it in the history as abandoned).
    void abandon(const Unfinished& game);

    // SessionLog: a new game's journal (the one before goes), each action,
    // the end of the game (its journal goes).
    void began(const GameStart& start) override;
    void kept(const Action& action) override;
    void finished() override;

    // The first fault met while keeping, once: the window tells it, then
    // the game plays on unkept until the next game.
    std::optional<JournalFault> takeFault() { return std::exchange(fault_, std::nullopt); }
    bool keeping() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

private:
    void close(bool remove);
    void failed(JournalFault::Kind kind, const std::string& detail);
    void startSyncing();
    void stopSyncing();

    std::filesystem::path folder_;
    std::filesystem::path file_; // the game kept now, or claimed
    sqlite3* db_ = nullptr;
    int lock_ = -1;              // the lock file's descriptor, flock held
    std::optional<JournalFault> fault_;
    bool told_ = false;          // a fault was told for this game
    // Each action is written before it shows (a kill loses nothing); the
    // disk is made to hold it by a thread of its own, off the commands' way,
    // so a power cut loses at most the last moment's actions.
    std::thread syncer_;
    std::mutex syncing_;
    std::condition_variable written_;
    bool unsynced_ = false, stopping_ = false;
    int wal_ = -1;
};

} // namespace quorbel::journal
