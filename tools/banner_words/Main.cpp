// SPDX-License-Identifier: GPL-3.0-or-later
// banner_words OUT CONTEXT SOURCE LANGUAGE=FILE.ts...: draws the New Game
// banner's subtitle once at build time for each language and each whole
// device pixel ratio the game meets (1 and 2), so that the dialog does not
// stroke the letters at every start. Each picture, OUT/<language>@<ratio>x.png,
// holds only the subtitle's pixels, cut to what it covers, and says in its
// text keys the words it shows ("Words") and where it goes on the banner at
// that ratio ("Left", "Top", in device pixels). English is SOURCE itself; a
// language whose translation is unfinished shows SOURCE, as the game does.
// The dialog uses a picture only when its words are the ones it would draw.
#include "Lettering.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// The finished translation of `source` in `context` in the .ts file, or a
// null string.
QString translation(const QString& file, const QString& context, const QString& source) {
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&ts);
    QString inContext, messageSource;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // A text may hold <byte> elements: skipped, it then matches nothing.
        const auto text = [&] { return xml.readElementText(QXmlStreamReader::SkipChildElements); };
        if (xml.name() == QLatin1String("name")) inContext = text();
        else if (xml.name() == QLatin1String("source")) messageSource = text();
        else if (xml.name() == QLatin1String("translation") && inContext == context && messageSource == source) {
            if (!xml.attributes().value(QLatin1String("type")).isEmpty()) return {}; // unfinished or gone
            return text();
        }
    }
    return {};
}

bool draw(const QString& words, int ratio, const QString& path) {
    QImage layer = quorbel::lettering::canvas(quorbel::lettering::bannerWidth * ratio,
                                              quorbel::lettering::bannerHeight * ratio);
    {
        QPainter painter(&layer);
        painter.scale(ratio, ratio);
        quorbel::lettering::paintBannerSubtitle(painter, words);
    }
    QRect covered;
    for (int y = 0; y < layer.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(line[x]) != 0) covered |= QRect(x, y, 1, 1);
    }
    QImage cut = layer.copy(covered);
    QImageWriter writer(path, "png");
    writer.setText(QStringLiteral("Words"), words);
    writer.setText(QStringLiteral("Left"), QString::number(covered.left()));
    writer.setText(QStringLiteral("Top"), QString::number(covered.top()));
    if (!writer.write(cut)) {
        std::fprintf(stderr, "banner_words: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: banner_words OUT CONTEXT SOURCE [LANGUAGE=FILE.ts]...\n");
        return 2;
    }
    const QString out = args[1], context = args[2], source = args[3];
    QList<std::pair<QString, QString>> languages{{QStringLiteral("en"), source}};
    for (qsizetype i = 4; i < args.size(); ++i)
        languages.append({args[i].section(QLatin1Char('='), 0, 0),
                          translation(args[i].section(QLatin1Char('='), 1), context, source)});
    for (const auto& [language, words] : languages)
        for (int ratio : {1, 2}) {
            const QString path = out + QLatin1Char('/') + language + QLatin1Char('@') + QString::number(ratio) + QStringLiteral("x.png");
            if (!draw(words.isEmpty() ? source : words, ratio, path)) return 1;
        }
    return 0;
}
