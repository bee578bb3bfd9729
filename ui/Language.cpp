// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace quorbel {

namespace {

struct Installed {
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
    QString language = QStringLiteral("en");
};

Installed& installed() {
    static Installed state;
    return state;
}

// The stored dates' pattern: day, abbreviated month name, four-digit year.
const QString datePattern = QStringLiteral("dd MMM yyyy");

// The game's texts in the first language of `locale` it speaks; null for
// English. `language` takes that language's code.
std::unique_ptr<QTranslator> gameTranslator(const QLocale& locale, QString& language) {
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        language = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en")) break; // the source language
        auto game = std::make_unique<QTranslator>();
        // Only the language part names a file here, so "de_AT" finds quorbel_de.
        if (game->load(QStringLiteral("quorbel_") + language, QStringLiteral(":/i18n"))) return game;
    }
    language = QStringLiteral("en");
    return nullptr;
}

} // namespace

QString installTranslations(const QLocale& locale) {
    removeTranslations();
    Installed& state = installed();
    QString language;
    if (auto game = gameTranslator(locale, language)) {
        QCoreApplication::installTranslator(game.get());
        state.game = std::move(game);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            state.qt = std::move(qt);
        }
        state.language = language;
    }
    return state.language;
}

QString translateAlone(const char* context, const char* text) {
    static const std::unique_ptr<QTranslator> translator = [] {
        QString language;
        return gameTranslator(QLocale::system(), language);
    }();
    const QString translated = translator ? translator->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void removeTranslations() {
    Installed& state = installed();
    for (auto* t : {state.game.get(), state.qt.get()})
        if (t) QCoreApplication::removeTranslator(t);
    state.game.reset();
    state.qt.reset();
    state.language = QStringLiteral("en");
}

QLocale gameLocale() {
    const QString language = currentLanguage();
    const QLocale system;
    if (QLocale::languageToCode(system.language()) == language) return QLocale(system.language(), system.territory());
    return QLocale(language);
}

QString currentLanguage() { return installed().language; }

QString displayDate(const QString& stored) {
    const QString language = currentLanguage();
    if (language == QLatin1String("en")) return stored;
    // The desktop's region when it is of the same language ("de_AT": "Jän."),
    // otherwise the language's own. The month names are taken from the
    // locale data of that name: the system locale itself formats with the
    // settings of LC_TIME, which may be of another language.
    const QLocale system = QLocale::system();
    const QLocale shown(QLocale::languageToCode(system.language()) == language ? system.name() : language);
    for (const QLocale& from : {QLocale(QLocale::English), shown, system}) {
        const QDate date = from.toDate(stored, datePattern);
        if (date.isValid()) return shown.toString(date, datePattern);
    }
    return stored;
}

} // namespace quorbel
