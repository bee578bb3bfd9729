// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopTen.h"

#include <QDate>
#include <QLocale>

#include "Characters.h"

namespace quorbel {

namespace {

// A date format with any two-digit year ("yy") widened to four digits;
// quoted literal text is left as it is.
QString withFourDigitYear(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) quoted = !quoted; // '' (a literal quote) toggles twice
        if (quoted || c != QLatin1Char('y')) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < format.size() && format[i + run] == QLatin1Char('y')) ++run;
        out += run == 2 ? QStringLiteral("yyyy") : QString(run, QLatin1Char('y'));
        i += run;
    }
    return out;
}

// "dd MMM yyyy" when it fits the table's date limit. Where the locale's month
// names make it longer, cutting it would lose the year, so a numeric form is
// used instead: the locale's short date with a four-digit year, or else the
// year, month and day in ISO order, which always fits.
std::string formatDate(const QDate& date, const QLocale& locale) {
    const QString formats[] = {QStringLiteral("dd MMM yyyy"),
                               withFourDigitYear(locale.dateFormat(QLocale::ShortFormat)),
                               QStringLiteral("yyyy-MM-dd")};
    for (const QString& format : formats) {
        const QString text = locale.toString(date, format);
        if (static_cast<std::size_t>(text.toUcs4().size()) <= dateLimit) return text.toStdString();
    }
    return locale.toString(date, formats[2]).toStdString();
}

} // namespace

std::string formatScoreDate(std::chrono::year_month_day date, const std::string& localeName) {
    const QDate day(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())));
    return formatDate(day, localeName.empty() ? QLocale::system() : QLocale(QString::fromStdString(localeName)));
}

std::string todayScoreDate() { return formatDate(QDate::currentDate(), QLocale::system()); }

std::string ReadStoredName(KeyStore& store, const std::string& valueName) {
    // A character a player sees takes a few code points (a letter with its
    // accents, an emoji with its skin tone and joiners): 16 is room for any
    // that occurs in a name.
    constexpr std::size_t codePointsPerCharacter = 16;
    return firstCharacters(store.ReadString(valueName, nameLimit * codePointsPerCharacter), nameLimit);
}

namespace {

std::string readStoredDate(KeyStore& store, const std::string& valueName) {
    return firstCodePoints(store.ReadString(valueName, dateLimit), dateLimit);
}

} // namespace

void ReadTopTen(KeyStore& store, TopTen& table) {
    for (int k = topTenPlaces; k >= 1; --k) {
        std::string name = ReadStoredName(store, placeValueName(k, "Name"));
        if (name.empty()) continue;
        const auto i = static_cast<std::size_t>(k - 1);
        table.names[i] = std::move(name);
        table.scores[i] = static_cast<std::uint16_t>(store.ReadInteger(placeValueName(k, "Value")));
        table.dates[i] = readStoredDate(store, placeValueName(k, "Date"));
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
    table.dates[at] = firstCodePoints(today(), dateLimit);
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

HighScoreResult RecordHighScore(KeyStore& store, const std::string& name, std::uint16_t score,
                                const DateSource& today) {
    KeyCloser closer(store);
    HighScoreResult result;
    {
        KeyStore::Transaction transaction(store);
        if (!store.OpenKey(highScoresKeyPath)) {
            transaction.commit(); // nothing written; the lock is released before the caller tells
            result.fault = KeyFault::HighScoresNotOpened;
            return result;
        }
        TopTen table;
        ReadTopTen(store, table);

        result = InsertScore(table, name, score, today);
        // A store that cannot be written loses nothing unless the score entered.
        if (result.entered || !store.readOnly()) WriteTopTen(store, table);
        transaction.commit();
    }
    return result;
}

std::optional<KeyFault> LoadHighScores(KeyStore& store, HighScoreRows& rows) {
    rows.fill(std::nullopt);
    KeyCloser closer(store);
    // One snapshot: a copy of the game writing at the same moment shows either
    // its old or its new table here, never a mix.
    KeyStore::Transaction snapshot(store, KeyStore::Transaction::Kind::Deferred);
    if (!store.OpenKey(highScoresKeyPath)) {
        snapshot.commit();
        return KeyFault::HighScoresNotOpened;
    }
    for (int k = 1; k <= topTenPlaces; ++k) {
        std::string name = ReadStoredName(store, placeValueName(k, "Name"));
        if (name.empty()) continue;
        HighScoreRow row;
        row.name = std::move(name);
        row.value = std::to_string(store.ReadInteger(placeValueName(k, "Value")));
        row.date = readStoredDate(store, placeValueName(k, "Date"));
        rows[static_cast<std::size_t>(k - 1)] = std::move(row);
    }
    snapshot.commit();
    return std::nullopt;
}

} // namespace quorbel
