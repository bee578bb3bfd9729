// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "MediaFixture.h"
#include "Picture.h"
#include "PictureCache.h"

namespace quorbel {
namespace {

using test::ScratchFolder;
using test::writeFile;

// A picture of one colour with a little texture, encoded in `format`.
std::string encodedPicture(const char* format, QColor colour, int size = 76, int height = 0)
{
    // A height of 0 gives a square; every pixel whose x + y is a multiple of 7 is darker, so the
    // encoder has texture to encode.
    QImage image(size, height ? height : size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < size; ++x)
            image.setPixelColor(x, y, (x + y) % 7 ? colour : colour.darker(120));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is given explicitly, so the bytes can be written under a name whose extension
    // does not match.
    image.save(&buffer, format);
    return bytes.toStdString();
}

// A progressive JPEG: the decoder holds the whole picture while it decodes.
std::string progressiveJpeg(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Progressive scans make a JPEG that is decoded in several passes over the whole picture.
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes.toStdString();
}

TEST(LoadPicture, ReadsJpegAndBitmapByExtension)
{
    const ScratchFolder scratch;
    writeFile(scratch.file("Dice1.jpg"), encodedPicture("JPEG", Qt::red));
    // An upper-case extension is read the same way as a lower-case one.
    writeFile(scratch.file("UPPER.JPG"), encodedPicture("JPEG", Qt::red));
    writeFile(scratch.file("Sound.bmp"), encodedPicture("BMP", Qt::blue, 24));
    EXPECT_EQ(loadPicture(scratch.file("Dice1.jpg")).size(), QSize(76, 76));
    EXPECT_EQ(loadPicture(scratch.file("UPPER.JPG")).size(), QSize(76, 76));
    const QImage glyph = loadPicture(scratch.file("Sound.bmp"));
    EXPECT_EQ(glyph.size(), QSize(24, 24));
    // The check uses pixel (1, 0) because (0, 0) is one of the darker pixels; BMP is lossless, so
    // the blue is exact.
    EXPECT_EQ(glyph.pixelColor(1, 0), QColor(Qt::blue));
}

TEST(LoadPicture, DecodesNoLargerThanItsPlace)
{
    struct Case {
        const char* name;
        std::string bytes;
        QSize place;
        QSize decoded;
    };
    std::string topDown = encodedPicture("BMP", Qt::red, 200);
    // A BMP's height is the signed 32-bit value at offset 22: the 14-byte file header, then 4
    // bytes of header size and 4 of width.
    topDown.replace(22, 4, std::string("\x38\xFF\xFF\xFF", 4)); // height -200: rows stored top-down
    // Each side is capped at the place on its own and never enlarged: 600 x 40 in 76 x 76 gives
    // min(600, 76) x min(40, 76) = 76 x 40. An empty place keeps the picture's own size.
    const Case cases[] = {
        {"Huge.jpg", encodedPicture("JPEG", Qt::red, 3000), {76, 76}, {76, 76}},
        {"Double.jpg", encodedPicture("JPEG", Qt::red, 152), {76, 76}, {76, 76}},
        {"HighDensity.jpg", encodedPicture("JPEG", Qt::red, 152), {152, 152}, {152, 152}},
        {"Small.jpg", encodedPicture("JPEG", Qt::red, 50), {76, 76}, {50, 50}}, // never enlarged
        {"Wide.jpg", encodedPicture("JPEG", Qt::red, 600, 40), {76, 76}, {76, 40}},
        {"Big.bmp", encodedPicture("BMP", Qt::red, 200), {24, 24}, {24, 24}},
        {"TopDown.bmp", topDown, {24, 24}, {24, 24}},
        {"AnyPlace.jpg", encodedPicture("JPEG", Qt::red, 300), {}, {300, 300}},
        {"Progressive.jpg", progressiveJpeg(300), {76, 76}, {76, 76}},
    };
    // Far below what the largest picture takes at its own size (36 MB): only a
    // decoder that scales while it decodes stays within it.
    const int previousLimit = QImageReader::allocationLimit();
    // Qt's allocation limit is in megabytes; the old value is put back after the loop.
    QImageReader::setAllocationLimit(4);
    const ScratchFolder scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(scratch.file(c.name), c.bytes);
        QImage picture;
        ASSERT_NO_THROW(picture = loadPicture(scratch.file(c.name), c.place));
        EXPECT_EQ(picture.size(), c.decoded);
        // JPEG and scaling shift the colour, so the middle pixel is only checked to be clearly
        // red.
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        EXPECT_GT(middle.red(), 150);
        EXPECT_LT(middle.green(), 100);
    }
    QImageReader::setAllocationLimit(previousLimit);
}

struct BadPicture {
    const char* name;
    std::string bytes;   // written as the file unless `missing`
    // An empty reason matches any text, so only the file name and the presence of some reason are
    // checked for it.
    const char* reason;  // part of the expected error text
    bool missing = false;
};

TEST(LoadPicture, RejectsEveryBadFileWithItsNameAndReason)
{
    const std::string jpeg = encodedPicture("JPEG", Qt::green);
    const std::string bitmap = encodedPicture("BMP", Qt::green);
    const BadPicture cases[] = {
        {"Missing.jpg", "", "No such file or directory", true},
        {"Empty.jpg", "", "empty file"},
        {"Empty.bmp", "", "empty file"},
        {"HalfScan.jpg", jpeg.substr(0, jpeg.size() * 3 / 4), "JPEG"},
        {"NoEndMarker.jpg", jpeg.substr(0, jpeg.size() - 2), "JPEG"},
        {"HeaderOnly.jpg", jpeg.substr(0, 100), ""},
        {"Text.jpg", "This is a note, not a picture.\n", ""},
        {"JpegInside.bmp", jpeg, ""},
        {"BitmapInside.jpg", bitmap, ""},
        {"HalfRows.bmp", bitmap.substr(0, bitmap.size() / 2), "truncated bitmap"},
        {"LastByteCut.bmp", bitmap.substr(0, bitmap.size() - 1), "truncated bitmap"},
        {"Picture.png", jpeg, "not a picture file name"},
        // Its header claims 46,744 x 14,015 pixels, which the decoder would
        // allocate for (999 MB) before it read a scan.
        {"ClaimsHuge.jpg", QByteArray::fromBase64("/9gKCgoK/8IAEQg2v7aYAwEiAAIRAQMRK7Ln6AADYAAANP/aAAwDAQACEQP/AkkB").toStdString(),
         "too large"},
        {"ProgressiveHuge.jpg", progressiveJpeg(3000), "too large"},
    };
    const ScratchFolder scratch;
    // Decoded at their own size, and scaled down while decoding.
    for (const QSize place : {QSize(), QSize(8, 8)})
    for (const auto& bad : cases) {
        const std::string path = scratch.file(bad.name);
        // The missing case is never written, in either pass.
        if (!bad.missing)
            writeFile(path, bad.bytes);
        try {
            const QImage image = loadPicture(path, place);
            ADD_FAILURE() << bad.name << " loaded as a " << image.width() << "x" << image.height() << " picture"
                          << " for a place of " << place.width() << "x" << place.height();
        } catch (const PictureError& error) {
            const std::string text = error.what();
            // The error names the quoted path, followed by ": " and then the reason.
            EXPECT_NE(text.find("\"" + path + "\": "), std::string::npos) << text;
            EXPECT_NE(text.find(bad.reason), std::string::npos) << text;
            EXPECT_GT(text.size(), text.find("\": ") + 3) << "no reason given: " << text;
        }
    }
}

TEST(LoadPicture, RejectsFoldersAndSpecialFiles)
{
    const ScratchFolder scratch;
    test::fs::create_directory(scratch.file("Folder.jpg"));
    EXPECT_THROW(loadPicture(scratch.file("Folder.jpg")), PictureError);
    // A named pipe blocks a plain open for reading until some writer opens it.
    ASSERT_EQ(::mkfifo(scratch.file("Pipe.jpg").c_str(), 0600), 0);
    EXPECT_THROW(loadPicture(scratch.file("Pipe.jpg")), PictureError); // must not wait for a writer
}

TEST(LoadPicture, ReplacedFileShowsAtTheNextLoad)
{
    const ScratchFolder scratch;
    const std::string path = scratch.file("Dice1.jpg");
    writeFile(path, encodedPicture("JPEG", Qt::red));
    // (38 + 39) % 7 is 0, so this is a darker pixel: red 255 scaled down by 1.2 is about 212,
    // still above 200.
    EXPECT_GT(loadPicture(path).pixelColor(38, 39).red(), 200);

    writeFile(path, encodedPicture("JPEG", Qt::blue)); // same file, rewritten in place
    EXPECT_GT(loadPicture(path).pixelColor(38, 39).blue(), 200);

    writeFile(scratch.file("new.jpg"), encodedPicture("JPEG", Qt::green, 90));
    // The rename puts a different file, of 90 x 90, at the same path.
    test::fs::rename(scratch.file("new.jpg"), path); // replaced by another file
    EXPECT_EQ(loadPicture(path).size(), QSize(90, 90));
}

TEST(PictureCache, ReadsEveryTimeAndDecodesOnlyWhatChanged)
{
    const ScratchFolder scratch;
    const std::string path = scratch.file("Dice1.jpg");
    const QSize place(76, 76);
    PictureCache cache;
    writeFile(path, encodedPicture("JPEG", Qt::red, 152));
    const QImage first = cache.load(path, place);
    EXPECT_EQ(first.size(), place);
    // An equal cacheKey shows that the same QImage data came back, not a new decode.
    EXPECT_EQ(cache.load(path, place).cacheKey(), first.cacheKey()) << "the same bytes are not decoded again";
    EXPECT_EQ(cache.load(path, {152, 152}).size(), QSize(152, 152)) << "another place is decoded for itself";

    writeFile(path, encodedPicture("JPEG", Qt::blue, 152)); // rewritten in place, at once
    const QImage blue = cache.load(path, place);
    // The cache sees the rewrite at the next load, even though it comes straight after.
    EXPECT_NE(blue.cacheKey(), first.cacheKey());
    EXPECT_GT(blue.pixelColor(38, 39).blue(), 200);

    const std::string good = encodedPicture("JPEG", Qt::green, 152);
    writeFile(path, good.substr(0, good.size() - 2)); // damaged: fails as without the cache
    // A damaged or missing file throws PictureError through the cache, just as loadPicture does.
    EXPECT_THROW(cache.load(path, place), PictureError);
    test::fs::remove(path);
    EXPECT_THROW(cache.load(path, place), PictureError);
    writeFile(path, good);
    // Once good bytes are back, the same path loads again.
    EXPECT_GT(cache.load(path, place).pixelColor(38, 39).green(), 200);
}

TEST(ShippedPictures, DecodeAtTheirSizes)
{
    // The pictures that ship with the game are read from the assets folder set for the build.
    const std::string images = std::string(QUORBEL_ASSETS_DIR) + "/Images/";
    for (const char* name : {"Dice1.jpg", "Dice2.jpg", "Dice3.jpg", "Dice4.jpg", "Dice5.jpg", "Dice6.jpg",
                             "DiceRoll.jpg", "DiceRoll2.jpg"}) {
        SCOPED_TRACE(name);
        QImage picture;
        ASSERT_NO_THROW(picture = loadPicture(images + name));
        EXPECT_EQ(picture.width(), picture.height()); // shown stretched to 76 x 76
        EXPECT_GE(picture.width(), 76);
    }
    for (const char* name : {"Sound.bmp", "Mute.bmp"}) {
        SCOPED_TRACE(name);
        QImage glyph;
        ASSERT_NO_THROW(glyph = loadPicture(images + name));
        // The sound glyphs are decoded at exactly 24 x 24.
        EXPECT_EQ(glyph.size(), QSize(24, 24));
    }
}

} // namespace
} // namespace quorbel
