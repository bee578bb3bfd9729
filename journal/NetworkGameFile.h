// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of a network game in progress: one SQLite file per game
// beside the journals of the local games (owner-only, WAL, one transaction
// per write, parameters bound), holding the table, this participant's
// secret, and every message sent (before it leaves) and counted (as it
// counts), in order. A copy of the program holds a lock on the file it
// keeps; a file whose lock is free is a network game some copy left
// unfinished, to carry on (NetworkGame::resume).
//
// Whatever the file holds is read as hostile: the table and every message
// by their strict readers, sizes bounded before anything is copied. A file
// that does not read is set aside (renamed, its bytes unchanged) and told.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameJournal.h"
#include "NetworkGame.h"

struct sqlite3;

namespace quorbel::journal {

// The most messages a game's journal holds (a game of six takes a few
// thousand): a file with more is no journal of a game.
inline constexpr std::size_t maxJournalMessages = 100000;

class NetworkGameFile final : public net::NetworkLog {
public:
    // Kept in `folder` (GameJournal::defaultFolder(), made owner-only when missing).
    explicit NetworkGameFile(std::filesystem::path folder);
    ~NetworkGameFile() override;
    NetworkGameFile(const NetworkGameFile&) = delete;
    NetworkGameFile& operator=(const NetworkGameFile&) = delete;

    // The newest network game left unfinished by a copy that has ended,
    // read and claimed: this log goes on in its file. Files that do not
    // read are set aside on the way and told in `faults`.
    std::optional<net::NetworkJournal> claim(std::vector<JournalFault>& faults);
    // Reads the journal `file`, or says why it is none.
    static std::optional<net::NetworkJournal> read(const std::filesystem::path& file, std::string& why);

    void began(const net::TableSetup& setup, const std::string& self, const net::Bytes32& secret) override;
    void sent(const std::string& line) override;
    void counted(const std::string& from, const std::string& line) override;
    void finished() override;

    // The first fault met while keeping, once: the game plays on unkept.
    std::optional<JournalFault> takeFault() { return std::exchange(fault_, std::nullopt); }
    bool keeping() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

private:
    void write(bool sent, const std::string& from, const std::string& line);
    void close(bool remove);
    void failed(const std::string& detail);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    int lock_ = -1;
    std::optional<JournalFault> fault_;
};

} // namespace quorbel::journal
