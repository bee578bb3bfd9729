// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sounds.h"

#include "Synth.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

// What makes one rattle differ from the other: the cup, the shaking and the table.
struct RattleKind {
    unsigned seed;
    double shakeRate;            // shakes per second
    int shakes;
    std::vector<Mode> cup;       // resonances of the cup wall
    std::vector<Mode> table;     // the thump of the table top
    double pourAt;               // when the dice tumble out
    double length;
    double room;
};

std::vector<Mode> dieModes(std::mt19937& rng, double scale) {
    std::uniform_real_distribution<double> base(2600, 4300), spread(0.9, 1.1);
    const double f = base(rng) * scale;
    return {{f, 0.007, 1.0}, {f * 1.57 * spread(rng), 0.0045, 0.6}, {f * 2.31 * spread(rng), 0.003, 0.35}};
}

std::vector<Mode> detuned(const std::vector<Mode>& modes, std::mt19937& rng, double amount) {
    std::uniform_real_distribution<double> d(1 - amount, 1 + amount);
    std::vector<Mode> out = modes;
    for (Mode& m : out) m.freq *= d(rng);
    return out;
}

std::vector<Mode> joined(std::vector<Mode> a, const std::vector<Mode>& b, double bGain) {
    for (Mode m : b) {
        m.amp *= bGain;
        a.push_back(m);
    }
    return a;
}

Buffer rattle(const RattleKind& kind) {
    std::mt19937 rng(kind.seed);
    std::uniform_real_distribution<double> u(0, 1);
    Buffer out = silence(kind.length);

    // Shaking: each swing of the cup throws the dice against its wall in a
    // quick irregular cluster, with stray knocks of die on die in between.
    const double period = 1.0 / kind.shakeRate;
    for (int s = 0; s < kind.shakes; ++s) {
        const double swing = 0.015 + s * period + (u(rng) - 0.5) * period * 0.25;
        const double strength = std::min(1.0, 0.55 + 0.25 * s) * (0.8 + 0.2 * u(rng));
        const int hits = 4 + static_cast<int>(u(rng) * 5);
        double t = swing;
        for (int h = 0; h < hits; ++h) {
            t += 0.002 + std::pow(u(rng), 2.0) * 0.022;
            const bool wall = u(rng) < 0.55;
            const double a = strength * (0.35 + 0.65 * u(rng)) * (h == 0 ? 1.0 : 0.8);
            auto modes = dieModes(rng, 1.0);
            if (wall) modes = joined(modes, detuned(kind.cup, rng, 0.02), 1.1);
            strike(out, t, modes, a * (wall ? 1.15 : 0.8), wall ? 0.9 : 0.6, 0.0006, rng);
        }
    }
    // Between the swings the dice keep knocking together and scraping the
    // wall: a stream of small irregular clicks, loudest just after each swing.
    {
        double t = 0.02;
        while (t < kind.pourAt) {
            const double phase = std::fmod(t - 0.015, period) / period;
            const double swell = 0.35 + 0.65 * std::exp(-phase * 3.0);
            const bool wall = u(rng) < 0.3;
            auto modes = dieModes(rng, 1.05);
            if (wall) modes = joined(modes, detuned(kind.cup, rng, 0.03), 0.6);
            strike(out, t, modes, swell * (0.12 + 0.28 * u(rng)), 0.5, 0.0004, rng);
            t += 0.004 + -std::log(1e-9 + u(rng)) * 0.018;
        }
    }

    // Pouring out: the dice land on the table one after another and bounce.
    const int dice = 5;
    for (int d = 0; d < dice; ++d) {
        double t = kind.pourAt + d * 0.028 + u(rng) * 0.03;
        double a = 0.85 + 0.15 * u(rng);
        double gap = 0.055 + u(rng) * 0.035;
        const auto die = dieModes(rng, 0.95);
        for (int bounce = 0; bounce < 4 && t < kind.length - 0.12; ++bounce) {
            auto modes = joined(die, detuned(kind.table, rng, 0.05), 1.0 + 0.3 * u(rng));
            strike(out, t, modes, a * 0.75, 0.7, 0.0008, rng);
            if (u(rng) < 0.35) strike(out, t + 0.004 + u(rng) * 0.01, dieModes(rng, 1.0), a * 0.3, 0.3, 0.0005, rng);
            t += gap;
            gap *= 0.62;
            a *= 0.5;
        }
    }
    // a last die skidding to a stop
    {
        double t = kind.pourAt + 0.2;
        for (int i = 0; i < 5; ++i) {
            strike(out, t, joined(dieModes(rng, 0.9), kind.table, 0.5), 0.2 * std::pow(0.65, i), 0.35, 0.0005, rng);
            t += 0.018 + 0.01 * u(rng);
        }
    }

    lowpass(out, 11000);
    out.resize(static_cast<size_t>(kind.length * kRate), 0.0);
    reverb(out, 0.2, kind.room, 0.55);
    finish(out, -3.0, 1.0, 40.0);
    return out;
}

Buffer holdClick() {
    std::mt19937 rng(11);
    Buffer out = silence(0.085);
    strike(out, 0.0015, {{1900, 0.011, 1.0}, {3050, 0.007, 0.6}, {4800, 0.004, 0.35}, {480, 0.014, 0.45}}, 1.0, 0.8,
           0.0005, rng);
    out.resize(static_cast<size_t>(0.085 * kRate));
    reverb(out, 0.25, 0.2, 0.5);
    finish(out, -4.0, 0.6, 20.0);
    return out;
}

Buffer releaseClick() {
    std::mt19937 rng(23);
    Buffer out = silence(0.11);
    // a softer, lower "tock" followed by a small rebound
    strike(out, 0.0015, {{1050, 0.02, 1.0}, {1680, 0.012, 0.5}, {2650, 0.006, 0.25}, {260, 0.022, 0.55}}, 1.0, 0.4,
           0.0008, rng);
    strike(out, 0.024, {{1240, 0.014, 0.8}, {1980, 0.008, 0.35}, {300, 0.015, 0.3}}, 0.4, 0.25, 0.0006, rng);
    out.resize(static_cast<size_t>(0.11 * kRate));
    reverb(out, 0.25, 0.2, 0.5);
    finish(out, -4.0, 0.6, 25.0);
    return out;
}

Buffer selectChime() {
    Buffer out = silence(0.5);
    bell(out, 0.0, 880.0, 0.8, 0.16);     // A5
    bell(out, 0.07, 1318.5, 0.75, 0.2);  // E6
    bell(out, 0.07, 2637.0, 0.08, 0.08);  // a glint an octave above
    out.resize(static_cast<size_t>(0.5 * kRate));
    reverb(out, 0.45, 0.45, 0.4);
    finish(out, -4.0, 1.0, 80.0);
    return out;
}

Buffer fanfare() {
    std::mt19937 rng(5);
    const double length = 3.3;
    Buffer out = silence(length);
    const double chordEnd = 2.45;
    // Rising arpeggio of C major; every note stays and builds the final chord.
    const double c4 = 261.63, e4 = 329.63, g4 = 392.0, c5 = 523.25, e5 = 659.26, g3 = 196.0, c3 = 130.81;
    brass(out, 0.00, chordEnd - 0.00, c4, 0.55, 5.0);
    brass(out, 0.13, chordEnd - 0.13, e4, 0.5, 5.0);
    brass(out, 0.26, chordEnd - 0.26, g4, 0.5, 5.5);
    brass(out, 0.39, chordEnd - 0.39, c5, 0.55, 6.0);
    // The held chord arrives with fuller brass, a bass, a drum and a cymbal.
    const double hit = 0.52;
    brass(out, hit, chordEnd - hit, e5, 0.42, 6.5);
    brass(out, hit, chordEnd - hit, g3, 0.45, 4.0);
    brass(out, hit, chordEnd - hit, c3, 0.5, 3.5);
    strike(out, hit, {{65.4, 0.45, 1.0}, {98.0, 0.25, 0.35}, {150.0, 0.12, 0.2}}, 0.9, 0.2, 0.003, rng);
    noiseBurst(out, hit, 0.45, 0.16, 5000, 14000, rng);
    noiseBurst(out, 0.0, 0.06, 0.06, 3000, 12000, rng);
    // Sparkle: a glockenspiel twinkling over the held chord.
    const double sparkle[] = {2093.0, 2349.3, 2637.0, 3136.0, 3520.0, 4186.0, 5274.0};
    std::uniform_real_distribution<double> u(0, 1);
    double t = hit + 0.05;
    int last = -1;
    while (t < chordEnd - 0.1) {
        int i = static_cast<int>(u(rng) * 7);
        if (i == last) i = (i + 3) % 7;
        last = i;
        bell(out, t, sparkle[i], 0.16 * (1.0 - 0.4 * (t - hit) / (chordEnd - hit)), 0.22);
        t += 0.08 + u(rng) * 0.09;
    }
    bell(out, chordEnd - 0.05, 4186.0, 0.12, 0.35);
    out.resize(static_cast<size_t>(length * kRate));
    // The held chord swells towards its cut-off.
    for (size_t n = 0; n < out.size(); ++n) {
        const double x = std::clamp((static_cast<double>(n) / kRate - 1.0) / 1.3, 0.0, 1.0);
        out[n] *= 1.0 + 0.35 * x * x * (3 - 2 * x);
    }
    lowpass(out, 12000);
    reverb(out, 0.5, 0.7, 0.3);
    finish(out, -1.5, 2.0, 250.0);
    return out;
}

}  // namespace

QStringList makeSounds(const QString& root) {
    const QString dir = root + QStringLiteral("/Sounds");
    QDir().mkpath(dir);
    QStringList written;
    auto save = [&](const Buffer& buffer, const QString& name) {
        const QString path = dir + QLatin1Char('/') + name;
        writeWav(buffer, path);
        written << path;
    };
    // A hard plastic cup shaken briskly onto a wooden table.
    save(rattle({101, 6.5, 5, {{820, 0.022, 0.9}, {1330, 0.016, 0.6}, {2240, 0.009, 0.4}},
                 {{140, 0.03, 0.9}, {410, 0.016, 0.5}, {930, 0.008, 0.3}}, 0.74, 1.05, 0.35}),
         QStringLiteral("DiceRattle1.wav"));
    // A deeper leather-lined cup, slower swings, a longer pour.
    save(rattle({202, 5.2, 4, {{430, 0.034, 1.0}, {980, 0.02, 0.55}, {1680, 0.012, 0.3}},
                 {{120, 0.035, 1.0}, {360, 0.018, 0.45}, {780, 0.01, 0.3}}, 0.70, 1.1, 0.5}),
         QStringLiteral("DiceRattle2.wav"));
    save(holdClick(), QStringLiteral("Hold.wav"));
    save(releaseClick(), QStringLiteral("Release.wav"));
    save(selectChime(), QStringLiteral("Select.wav"));
    save(fanfare(), QStringLiteral("Quorbel.wav"));
    return written;
}

}  // namespace sfx
