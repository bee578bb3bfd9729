// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language. The game's texts are written in English; German and
// French translations are built into the program (":/i18n"). The language is
// the first of the desktop's preferred languages, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, that the game speaks; English in
// that list, or none the game speaks, gives English. Qt's own texts (Yes, No,
// OK) are loaded for the same language from Qt's translations.

#include <QLocale>
#include <QString>

namespace quorbel {

// Installs the translations for the first language of `locale.uiLanguages()`
// the game speaks, replacing those of an earlier call. Returns that
// language's code ("de", "fr"), or "en" when the game stays in English.
QString installTranslations(const QLocale& locale = QLocale::system());

// The locale the game writes numbers and dates in: the desktop's own where it
// speaks the game's language ("en_GB" writes dates day first), otherwise that
// language's usual one. Built anew from language and territory, as the
// system locale may take its language from LANGUAGE and its numbers from
// LANG.
QLocale gameLocale();

// `text` of `context` in the language installTranslations() would choose
// for the desktop, without installing anything: usable before the
// application object exists (the command line's answers).
QString translateAlone(const char* context, const char* text);

// Removes what installTranslations installed: the texts are English again.
void removeTranslations();

// The language installed last ("en" before any and after removeTranslations).
QString currentLanguage();

// A date as the High Scores window shows it. The store keeps the date text
// written when the score entered the table, whatever language the game speaks
// now. In English it is shown as stored; in another language a stored date of
// the form "dd MMM yyyy" (English or of that language) is shown with that
// language's month name, and any other text as stored.
QString displayDate(const QString& stored);

} // namespace quorbel
