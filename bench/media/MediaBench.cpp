// Picture decoding per die tick and sound start-up delay.
//   BM_DecodeDiceFace / BM_DiceFaceToPixmap: one tick of a tumbling die reads
//   a face from disk and makes it displayable (every 20 ms at the fastest).
//   BM_SoundStartDelay: from play() to the first frame handed to the audio
//   device (SDL's dummy driver), with the lateness of play()'s return; at
//   most one device buffer (1024 frames, 23 ms), half that on average.
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <QGuiApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include "Picture.h"
#include "SoundPlayer.h"
#include "Wav.h"

namespace {

const std::string diceFace = std::string(QUORBEL_ASSETS_DIR) + "/Images/Dice5.jpg";

void BM_DecodeDiceFace(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(quorbel::loadPicture(diceFace));
}
BENCHMARK(BM_DecodeDiceFace)->Unit(benchmark::kMicrosecond);

void BM_DiceFaceToPixmap(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QPixmap::fromImage(quorbel::loadPicture(diceFace)));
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
