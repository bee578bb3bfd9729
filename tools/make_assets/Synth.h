// SPDX-License-Identifier: GPL-3.0-or-later
// Sound synthesis primitives: struck resonators, bells, a brass voice,
// filters, a small room reverb, and the 16-bit mono WAV writer.
#pragma once

#include <QString>

#include <random>
#include <vector>

namespace sfx {

inline constexpr int kRate = 44100;
using Buffer = std::vector<double>;

Buffer silence(double seconds);

// One resonance of a struck object: frequency (Hz), decay time constant (s), amplitude.
struct Mode {
    double freq, decay, amp;
};

// A hit at `at` seconds: damped sinusoids plus a short burst of bright noise.
void strike(Buffer& out, double at, const std::vector<Mode>& modes, double gain, double click, double clickDecay,
            std::mt19937& rng);

// A bell-like tone: a few partials over `freq`, each dying away on its own.
void bell(Buffer& out, double at, double freq, double gain, double decay);

// A brass voice: two slightly detuned additive tones with a brightening
// attack, a gentle vibrato and a release after `hold` seconds.
void brass(Buffer& out, double at, double hold, double freq, double gain, double brightness);

// Noise shaped by an exponential decay and band-limited, for cymbal swells.
void noiseBurst(Buffer& out, double at, double decay, double gain, double lowCut, double highCut, std::mt19937& rng);

void lowpass(Buffer& buffer, double cutoff);
void highpass(Buffer& buffer, double cutoff);

// A small room: parallel damped combs into series all-passes, mixed in.
void reverb(Buffer& buffer, double wet, double size, double damping);

// Removes DC, fades both ends and scales to the given peak (dBFS).
void finish(Buffer& buffer, double peakDb, double fadeInMs, double fadeOutMs);

// 44100 Hz, 16-bit signed PCM, mono, plain RIFF.
void writeWav(const Buffer& buffer, const QString& path);

}  // namespace sfx
