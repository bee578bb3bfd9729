// SPDX-License-Identifier: GPL-3.0-or-later
// Picture decoding per die tick and sound start-up delay.
//   BM_DecodeDiceFace/<side>: one tick of a tumbling die reads a face from
//   disk and decodes it for its place of 76 x 76 pixels: <side> 76 on a
//   screen of normal density, 152 at double density (the shipped faces'
//   own size). Every 20 ms at the fastest.
//   BM_DecodeOversizedFace/<side>: the same for an 8000 x 4000 JPEG face;
//   <side> 0 decodes it at its own size, as a decoder that does not scale
//   while decoding would at every tick.
//   BM_LoadFaceAgain/<oversized>: a tick of the window, which decodes a face
//   only when its file's bytes changed since it was last decoded: the
//   shipped face 5 (0) or the oversized face (1).
//   BM_DiceFaceToPixmap: a tick's face made displayable.
//   BM_SoundStartDelay: from play() to the first frame handed to the audio
//   device (SDL's dummy driver), with the lateness of play()'s return; at
//   most one device buffer (1024 frames, 23 ms), half that on average.
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "Picture.h"
#include "PictureCache.h"
#include "SoundPlayer.h"
#include "Wav.h"

namespace {

std::string diceFace(int face)
{
    return std::string(QUORBEL_ASSETS_DIR) + "/Images/Dice" + std::to_string(face) + ".jpg";
}

QSize place(const benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    return {side, side};
}

void BM_DecodeDiceFace(benchmark::State& state)
{
    int face = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorbel::loadPicture(diceFace(face + 1), place(state)));
        face = (face + 1) % 6;
    }
}
BENCHMARK(BM_DecodeDiceFace)->Arg(76)->Arg(152)->Unit(benchmark::kMicrosecond);

// An 8000 x 4000 face (as large as the image reader's allocation limit lets
// it be decoded whole), smooth shading with grain like a photograph, written
// once to a file of its own.
const std::string& oversizedFace()
{
    static const std::string path = [] {
        QImage image(8000, 4000, QImage::Format_RGB32);
        std::minstd_rand grain(5);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int noise = static_cast<int>(grain() % 24);
                line[x] = qRgb((x / 40 + noise) & 0xFF, (y / 20 + noise) & 0xFF, 128 + noise);
            }
        }
        static const QTemporaryDir folder; // removed at exit
        const QString file = folder.filePath(QStringLiteral("Dice1.jpg"));
        image.save(file, "JPEG", 90);
        return file.toStdString();
    }();
    return path;
}

void BM_DecodeOversizedFace(benchmark::State& state)
{
    const std::string& path = oversizedFace();
    for (auto _ : state)
        benchmark::DoNotOptimize(quorbel::loadPicture(path, place(state)));
}
BENCHMARK(BM_DecodeOversizedFace)->Arg(76)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOversizedFace)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

// What the window pays per tick: the file read again and compared with the
// bytes last decoded, the decoding itself only when they changed.
void BM_LoadFaceAgain(benchmark::State& state)
{
    const std::string path = state.range(0) ? oversizedFace() : diceFace(5);
    quorbel::PictureCache cache;
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.load(path, {76, 76}));
}
BENCHMARK(BM_LoadFaceAgain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DiceFaceToPixmap(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QPixmap::fromImage(quorbel::loadPicture(diceFace(5), {76, 76})));
}
BENCHMARK(BM_DiceFaceToPixmap)->Unit(benchmark::kMicrosecond);

// A 20 ms click of 44.1 kHz 16-bit mono, like the hold sound's format.
quorbel::WavSound click()
{
    quorbel::WavSound sound;
    sound.frequency = 44100;
    sound.sampleFormat = 0x8010; // AUDIO_S16LSB
    sound.channels = 1;
    for (int i = 0; i < 882; ++i) {
        const int value = (i / 20) % 2 ? 6000 : -6000;
        sound.data.push_back(static_cast<std::uint8_t>(value & 0xFF));
        sound.data.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }
    return sound;
}

void BM_SoundStartDelay(benchmark::State& state)
{
    quorbel::SoundPlayer player;
    const quorbel::WavSound sound = click();
    player.play(sound); // opens the device: not part of the steady state
    double lateEnd = 0;
    std::mt19937 random(20);
    std::uniform_int_distribution<int> pause(0, 30000);
    for (auto _ : state) {
        // Sounds are asked for at any moment of the device's buffer cycle,
        // not just after the previous sound ended.
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        const auto start = std::chrono::steady_clock::now();
        player.play(sound);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        lateEnd += took.count() - sound.seconds();
        state.SetIterationTime(std::chrono::duration<double>(player.lastStartDelay()).count());
    }
    state.counters["end_after_sound_ms"] = benchmark::Counter(lateEnd * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SoundStartDelay)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    QGuiApplication app(argc, argv); // QPixmap needs the GUI
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
