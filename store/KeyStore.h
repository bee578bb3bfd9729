// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hierarchical store of keys and typed values in one SQLite file per
// account: the game's registry. Keys are paths of components separated by
// backslashes ("\Software\Kelvora\Quorbel\HighScores"); a leading backslash
// starts from the root, any other path from the current key (or the root
// when none is open). Key paths and value names compare case-insensitively,
// as the registry does, and keep the spelling of their first writer.
//
// A key exists on its own, with or without values. A value is either a
// string or a 32-bit integer, and the two never convert into each other.
//
// One KeyStore is one connection; use it from one thread. Several KeyStores,
// in one process or in several, may work on the same file at once: writes
// wait for each other (busy timeout) instead of failing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace quorbel {

// Every failure of the store. `problem` says what kind: the ones from
// FolderNotCreated on mean that the store cannot be written (or not even
// reached) on this account, with `place` the file or folder at fault and
// `cause` the system's reason where it gave one. NotAStore and Damaged mean
// that the file, `place`, cannot serve as the store at all and must be left
// as it is; Newer that it must be left as it is too, but is sound. Messages
// never quote SQL.
struct StoreError : std::runtime_error {
    enum class Problem {
        Refused,          // a failed read or write of a sound store (busy, full, out of memory)
        NotAStore,        // `place`: the file is not a store of this game (no database, another program's)
        Damaged,          // `place`: the store file, whose contents are broken: a table or a
                          // value missing, a value of the other type, a failed integrity check
        Newer,            // `place`: the file, of a later layout than this game's (a newer
                          // version of the game wrote it): neither read nor written
        FolderNotCreated, // `place`: the folder that cannot be created
        FileNotCreated,   // `place`: the store file that cannot be created
        FileNotOpened,    // `place`: the store file that cannot be opened, not even to read
        FileReadOnly,     // `place`: the store file, which the account cannot write
        FolderReadOnly,   // `place`: the store's folder, in which no file can be made
        NotWritable,      // `place`: the store file, whose writes are refused otherwise
        NotAFile,         // `place`: the store's path, which is a folder
        DiskFull,         // `place`: the store file, on a disk that is full
    };
    explicit StoreError(const std::string& what, Problem kind = Problem::Refused, std::filesystem::path where = {},
                        std::string why = {})
        : std::runtime_error(what), problem(kind), place(std::move(where)), cause(std::move(why)) {}
    bool unwritable() const { return problem >= Problem::FolderNotCreated; }
    bool damaged() const { return problem == Problem::NotAStore || problem == Problem::Damaged; }

    Problem problem;
    std::filesystem::path place;
    std::string cause;
};

class KeyStore {
public:
    enum class Access {
        // Read and write; a file that can be read but not written (a
        // read-only file or folder) is opened for reading instead.
        ReadWrite,
        // Read only, never write: also how a test stands for a file the
        // account cannot write, which permissions cannot show to root.
        ReadOnly,
    };

    // Opens the store file, creating it (owner-only, mode 0600) when it does
    // not exist; a store file found with wider permissions is narrowed to its
    // owner. A file that exists but is not a valid store (not a database,
    // another program's, a table missing, failing the integrity check) is
    // reported as a damaged() StoreError naming the file, and is left exactly
    // as it was; so is a store of a later layout (a newer version of the game
    // wrote it), reported as Newer. A file that cannot be created or opened, or a folder in the
    // file's place, throws an unwritable() StoreError.
    explicit KeyStore(std::filesystem::path file, Access access = Access::ReadWrite);
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    // The account's store file: $XDG_CONFIG_HOME (default ~/.config), then
    // Kelvora/Quorbel/store.db. Creates the missing folders, owner-only; one
    // that cannot be made (a file in its place, no permission) throws a
    // FolderNotCreated StoreError naming it.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& file() const { return file_; }

    // True when the store was opened for reading only: every write throws
    // the StoreError that whyReadOnly() gives.
    bool readOnly() const { return readOnly_; }
    // Why the store cannot be written: the file or its folder is read-only,
    // or the store refuses for another reason.
    StoreError whyReadOnly() const;

    // True when the key exists.
    bool KeyExists(const std::string& path);
    // Creates the key and every missing key above it; an existing key is left
    // unchanged. Throws StoreError when the store refuses.
    void CreateKey(const std::string& path);
    // Makes the key the current key and returns true. Returns false and
    // changes nothing when it is missing (and CanCreate is false).
    bool OpenKey(const std::string& path, bool CanCreate = false);
    // Closes the current key, if any.
    void CloseKey();
    bool hasCurrentKey() const { return current_.has_value(); }

    // Removes the key, every key below it and their values. Nothing in the
    // game calls it; it is how a store is reset.
    void DeleteKey(const std::string& path);

    // True when the current key holds a value of that name (of either type);
    // false when it does not or no key is open.
    bool ValueExists(const std::string& name);
    // The string value's text up to its first null character. Empty when the
    // value is missing or no key is open; a Damaged StoreError when it is an
    // integer.
    std::string ReadString(const std::string& name);
    // The same, reading no more than the first `maxCodePoints` code points of
    // the stored text: a text stored by other means is never read whole.
    std::string ReadString(const std::string& name, std::size_t maxCodePoints);
    // The integer value. A Damaged StoreError when it is missing or not an
    // integer; StoreError when no key is open.
    std::int32_t ReadInteger(const std::string& name);
    // Create or replace a value of the current key. StoreError when no key is
    // open, the current key was removed meanwhile, or the store refuses.
    void WriteString(const std::string& name, const std::string& text);
    void WriteInteger(const std::string& name, std::int32_t value);

    // True while a Transaction of this store is open.
    bool inTransaction() const;

    // All statements of its lifetime form one atomic change of the store:
    // commit() makes it durable, leaving the scope without commit() undoes it.
    // An immediate transaction takes the write lock at once, so a
    // read-modify-write never loses against another writer; on a read-only
    // store every transaction is deferred (a consistent read).
    class Transaction {
    public:
        enum class Kind { Deferred, Immediate };
        explicit Transaction(KeyStore& store, Kind kind = Kind::Immediate);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        KeyStore& store_;
        bool open_ = true;
    };

private:
    struct CurrentKey {
        std::int64_t id;
        std::string path; // case-folded, without a leading backslash
    };

    void exec(const char* sql);
    StoreError damage(const std::string& what) const; // a Damaged StoreError naming the file
    void open(int flags, const std::string& name);
    void close();
    void initialise();
    void narrowPermissions() const;
    std::string resolve(const std::string& path) const;
    std::optional<std::int64_t> findKey(const std::string& folded);
    std::int64_t createKeyChain(const std::string& path);
    std::int64_t currentKeyForWrite();
    void writeValue(const std::string& name, const std::string* text, std::int32_t number);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::optional<CurrentKey> current_;
};

// Closes the store's current key when the scope ends, also by an error: no
// key stays open between two routines of the game.
class KeyCloser {
public:
    explicit KeyCloser(KeyStore& store) : store_(store) {}
    ~KeyCloser() { store_.CloseKey(); }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

private:
    KeyStore& store_;
};

} // namespace quorbel
