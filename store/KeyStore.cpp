// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyStore.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <vector>

#include "Sql.h"

namespace quorbel {

namespace {

// Folds by Unicode case folding through QString, so "HighScores" and "HIGHSCORES" become the same
// text; the tables are searched by this folded form, never by the spelling.
std::string fold(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toCaseFolded()
        .toStdString();
}

// The non-empty components of a backslash-separated path.
std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    // Splits on every backslash, keeping no empty component: "\\\\A\\B\\" gives {"A", "B"}, as
    // leading, doubled and trailing backslashes end only empty parts.
    for (char c : path) {
        if (c == '\\') {
            // The moved-from string is cleared so that the next component starts from a known
            // empty state.
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

// Joins the first `count` components with backslashes: {"A", "B", "C"} with count 2 gives "A\\B".
// `count` must not exceed parts.size().
std::string join(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += '\\';
        out += parts[i];
    }
    return out;
}


} // namespace

std::string KeyStore::resolve(const std::string& path) const {
    const std::vector<std::string> parts = components(path);
    const std::string relative = join(parts, parts.size());
    // The leading backslash is looked for in the raw path, because components() drops it.
    const bool absolute = !path.empty() && path.front() == '\\';
    // The result never starts with a backslash: "\\A\\\\B" gives "A\\B" whatever key is open.
    if (absolute || !current_ || current_->path.empty()) return relative;
    // A relative path is appended to the current key's folded path: with "software\\x" open, "Y"
    // gives "software\\x\\Y", and an empty path gives the current key itself.
    return relative.empty() ? current_->path : current_->path + '\\' + relative;
}

std::optional<std::int64_t> KeyStore::findKey(const std::string& folded) {
    // The path must already be folded, since only the folded form is stored in `path`.
    sql::Statement find(db_, file_.string(), "SELECT id FROM reg_keys WHERE path = ?1");
    find.bind(1, folded);
    if (!find.step()) return std::nullopt;
    return find.integer(0);
}

std::int64_t KeyStore::createKeyChain(const std::string& path) {
    std::optional<Transaction> transaction;
    // Opens its own transaction only when none is active, because the Transaction constructor
    // throws inside another; a caller's transaction then covers the whole chain.
    if (!inTransaction()) transaction.emplace(*this);
    const std::vector<std::string> parts = components(path);
    sql::Statement insert(db_, file_.string(),
                          "INSERT INTO reg_keys(path, spelling) VALUES (?1, ?2) "
                          "ON CONFLICT(path) DO NOTHING");
    // Inserts every prefix from the top: {"Software", "Kelvora"} inserts "Software", then
    // "Software\\Kelvora". DO NOTHING leaves an existing key and its first spelling as they are.
    for (std::size_t n = 1; n <= parts.size(); ++n) {
        const std::string spelled = join(parts, n);
        insert.bind(1, fold(spelled)).bind(2, spelled).run();
        // Resetting lets the same prepared statement be bound and run again for the next prefix.
        insert.reset();
    }
    // The id is looked up afterwards because the last insert may have changed nothing when the key
    // already existed.
    std::optional<std::int64_t> id = findKey(fold(path));
    if (!id) sql::fail(db_, file_.string(), "cannot create the key \"\\" + path + "\"");
    // Only a transaction opened here is committed; if anything above throws, its destructor undoes
    // the partial chain.
    if (transaction) transaction->commit();
    return *id;
}

bool KeyStore::KeyExists(const std::string& path) { return findKey(fold(resolve(path))).has_value(); }

void KeyStore::CreateKey(const std::string& path) { createKeyChain(resolve(path)); }

bool KeyStore::OpenKey(const std::string& path, bool CanCreate) {
    const std::string spelled = resolve(path);
    const std::string folded = fold(spelled);
    std::optional<std::int64_t> id = findKey(folded);
    // The spelled path is passed on, so that keys created here keep the caller's spelling.
    if (!id && CanCreate) id = createKeyChain(spelled);
    if (!id) return false;
    // Keeps the folded path, which resolve() puts in front of later relative paths.
    current_ = CurrentKey{*id, folded};
    return true;
}

void KeyStore::CloseKey() { current_.reset(); }

void KeyStore::DeleteKey(const std::string& path) {
    const std::string folded = fold(resolve(path));
    if (folded.empty()) throw StoreError("Store \"" + file_.string() + "\": the root cannot be deleted");
    // The second condition matches only keys below this one: for "a\\b" it removes "a\\b\\c" but
    // not "a\\bc", because the compared prefix ends with the backslash.
    sql::Statement remove(db_, file_.string(),
                          "DELETE FROM reg_keys WHERE path = ?1 "
                          "OR substr(path, 1, length(?1) + 1) = ?1 || '\\'");
    remove.bind(1, folded).run();
    // Drops the current key when it or a key above it was removed, so later reads and writes do
    // not use a deleted id.
    if (current_ && (current_->path == folded || current_->path.starts_with(folded + '\\')))
        current_.reset();
}

StoreError KeyStore::damage(const std::string& what) const {
    return StoreError("Store \"" + file_.string() + "\" is damaged: " + what, StoreError::Problem::Damaged, file_);
}

std::string KeyStore::ReadString(const std::string& name) {
    return ReadString(name, static_cast<std::size_t>(std::numeric_limits<int>::max()));
}

std::string KeyStore::ReadString(const std::string& name, std::size_t maxCodePoints) {
    if (!current_) return {};
    // substr counts the characters of a text and reads no further.
    sql::Statement read(db_, file_.string(),
                        "SELECT typeof(value), substr(value, 1, ?3) FROM reg_values WHERE key = ?1 AND name = ?2");
    read.bind(1, current_->id).bind(2, fold(name));
    // A limit above the int range is clamped to int max: the same cap the one-argument overload
    // passes.
    read.bind(3, static_cast<std::int64_t>(std::min<std::size_t>(maxCodePoints, std::numeric_limits<int>::max())));
    if (!read.step()) return {};
    // typeof reports the stored type, so an integer value is reported as Damaged instead of being
    // read as its digits.
    if (read.text(0) != "text") throw damage("'" + name + "' is not a text");
    std::string text = read.text(1);
    // The text is cut at its first null: "ab\0cd" reads as "ab"; a text without a null is kept
    // whole.
    return text.substr(0, text.find('\0'));
}

bool KeyStore::ValueExists(const std::string& name) {
    if (!current_) return false;
    sql::Statement read(db_, file_.string(), "SELECT 1 FROM reg_values WHERE key = ?1 AND name = ?2");
    read.bind(1, current_->id).bind(2, fold(name));
    // A row of either type counts.
    return read.step();
}

std::int32_t KeyStore::ReadInteger(const std::string& name) {
    if (!current_) throw StoreError("Store \"" + file_.string() + "\": no key is open to read '" + name + "'");
    sql::Statement read(db_, file_.string(), "SELECT value FROM reg_values WHERE key = ?1 AND name = ?2");
    read.bind(1, current_->id).bind(2, fold(name));
    // Unlike ReadString, a missing value is reported as Damaged instead of giving a default.
    if (!read.step()) throw damage("'" + name + "' is missing");
    const std::int64_t value = read.integer(0);
    // A stored 3000000000 is an INTEGER but lies above the int32 range, so it is also Damaged; a
    // text or real value fails the type test.
    if (read.type(0) != SQLITE_INTEGER || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw damage("'" + name + "' is not a 32-bit integer");
    return static_cast<std::int32_t>(value);
}

void KeyStore::writeValue(const std::string& name, const std::string* text, std::int32_t number) {
    if (!current_)
        throw StoreError("Store \"" + file_.string() + "\": no key is open to write '" + name + "'");
    // On a conflict only `value` is replaced: the name keeps its first spelling, and the value may
    // change from one type to the other.
    sql::Statement write(db_, file_.string(),
                         "INSERT INTO reg_values(key, name, spelling, value) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT(key, name) DO UPDATE SET value = excluded.value");
    write.bind(1, current_->id).bind(2, fold(name)).bind(3, name);
    // A non-null `text` selects a string value, and `number` is then ignored.
    if (text != nullptr)
        write.bind(4, *text);
    else
        write.bind(4, std::int64_t{number});
    write.run();
}

void KeyStore::WriteString(const std::string& name, const std::string& text) { writeValue(name, &text, 0); }

void KeyStore::WriteInteger(const std::string& name, std::int32_t value) { writeValue(name, nullptr, value); }

// Autocommit is off while any BEGIN is active on this connection, whoever issued it.
bool KeyStore::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

KeyStore::Transaction::Transaction(KeyStore& store, Kind kind) : store_(store) {
    if (store_.inTransaction())
        throw StoreError("Store \"" + store_.file_.string() + "\": a transaction is already open");
    // A read-only store never asks for the write lock, so Immediate falls back to Deferred.
    store_.exec(kind == Kind::Immediate && !store_.readOnly_ ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

KeyStore::Transaction::~Transaction() {
    // Rolls back only when commit() was not reached and SQLite still holds the transaction open;
    // the result of sqlite3_exec is ignored, so no error leaves the destructor.
    if (open_ && store_.inTransaction()) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void KeyStore::Transaction::commit() {
    store_.exec("COMMIT");
    // open_ is cleared only after exec returns, so if COMMIT throws, the destructor still rolls
    // back.
    open_ = false;
}

} // namespace quorbel
