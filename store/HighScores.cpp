#include "HighScores.h"

#include <QDate>
#include <QLocale>

#include "Characters.h"
#include "Registry.h"
#include "Text.h"

namespace quorbel {

namespace {

const char* const highScoresOpenError = "Error Opening Registry Value:\rQuorbel - HighScores";

// A stored total as the score counts it: -1 (not filled) is 0, any other
// value its 16-bit pattern.
std::uint16_t counted(std::int16_t total) {
    return total == -1 ? std::uint16_t{0} : static_cast<std::uint16_t>(total);
}

std::string formatDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QStringLiteral("dd MMM yyyy")).toStdString();
}

} // namespace

std::string formatScoreDate(std::chrono::year_month_day date, const std::string& localeName) {
    const QDate day(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())));
    return formatDate(day, localeName.empty() ? QLocale::system() : QLocale(QString::fromStdString(localeName)));
}

std::string todayScoreDate() { return formatDate(QDate::currentDate(), QLocale::system()); }

void ReadTopTen(KeyStore& store, TopTen& table) {
    for (int k = topTenPlaces; k >= 1; --k) {
        const std::string name = store.ReadString(placeValueName(k, "Name"));
        if (name.empty()) continue;
        const auto i = static_cast<std::size_t>(k - 1);
        table.names[i] = firstCharacters(name, nameLimit);
        table.scores[i] = static_cast<std::uint16_t>(store.ReadInteger(placeValueName(k, "Value")));
        table.dates[i] = cutChars(store.ReadString(placeValueName(k, "Date")), dateLimit);
    }
}

HighScoreResult InsertScore(TopTen& table, const std::string& name, std::uint16_t score,
                            const DateSource& today) {
    HighScoreResult result;
    // A place is free exactly when its name is empty: a nameless score would
    // be written as a free place, keeping the stale entry there.
    if (name.empty()) return result;
    std::size_t at = 0;
    while (at < table.scores.size() && score <= table.scores[at]) ++at;
    if (at == table.scores.size()) return result;
    for (std::size_t k = table.scores.size() - 1; k > at; --k) {
        table.names[k] = std::move(table.names[k - 1]);
        table.scores[k] = table.scores[k - 1];
        table.dates[k] = std::move(table.dates[k - 1]);
    }
    table.names[at] = firstCharacters(name, nameLimit);
    table.scores[at] = score;
    table.dates[at] = cutChars(today(), dateLimit);
    result.entered = true;
    result.place = static_cast<std::uint8_t>(at + 1);
    return result;
}

void WriteTopTen(KeyStore& store, const TopTen& table) {
    for (int k = 1; k <= topTenPlaces; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (table.names[i].empty()) continue;
        store.WriteString(placeValueName(k, "Name"), table.names[i]);
        store.WriteInteger(placeValueName(k, "Value"), table.scores[i]);
        store.WriteString(placeValueName(k, "Date"), table.dates[i]);
    }
}

HighScoreResult RecordHighScore(KeyStore& store, Game& game, const DateSource& today) {
    KeyCloser closer(store);
    HighScoreResult result;
    {
        KeyStore::Transaction transaction(store);
        if (!store.OpenKey(highScoresKeyPath)) {
            transaction.commit(); // nothing written; the lock is released before the message
            store.CloseKey();
            game.window().showMessage(highScoresOpenError);
            return result;
        }
        TopTen table;
        ReadTopTen(store, table);

        const std::size_t slot = game.pPlayer2.empty() ? 0 : 1;
        const std::string& name = slot == 0 ? game.pPlayer1 : game.pPlayer2;
        // The raised total is kept aside until the table is stored, so a failure
        // leaves the game's field as it was.
        std::int16_t upper = game.aUTotal[slot];
        if (!game.edtUBonus.text.empty())
            upper = static_cast<std::int16_t>(static_cast<std::uint16_t>(upper) + 35);
        const auto score = static_cast<std::uint16_t>(counted(upper) + counted(game.aLTotal[slot]));

        result = InsertScore(table, name, score, today);
        // A store that cannot be written loses nothing unless the score entered.
        if (result.entered || !store.readOnly()) WriteTopTen(store, table);
        transaction.commit();
        game.aUTotal[slot] = upper;
    }
    return result;
}

void LoadHighScores(KeyStore& store, GameWindow& window, HighScoreRows& rows) {
    rows.fill(std::nullopt);
    KeyCloser closer(store);
    // One snapshot: a copy of the game writing at the same moment shows either
    // its old or its new table here, never a mix.
    KeyStore::Transaction snapshot(store, KeyStore::Transaction::Kind::Deferred);
    if (!store.OpenKey(highScoresKeyPath)) {
        snapshot.commit();
        store.CloseKey();
        window.showMessage(highScoresOpenError);
        return;
    }
    for (int k = 1; k <= topTenPlaces; ++k) {
        std::string name = store.ReadString(placeValueName(k, "Name"));
        if (name.empty()) continue;
        HighScoreRow row;
        row.name = std::move(name);
        row.value = std::to_string(store.ReadInteger(placeValueName(k, "Value")));
        row.date = store.ReadString(placeValueName(k, "Date"));
        rows[static_cast<std::size_t>(k - 1)] = std::move(row);
    }
    snapshot.commit();
}

} // namespace quorbel
