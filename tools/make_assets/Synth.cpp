// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synth.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace sfx {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Truncates toward zero, and a negative time clamps to sample 0. For example 0.5 s gives sample
// 22050 at 44100 Hz.
size_t index(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate); }

// Only ever grows the buffer, filling with zeros, so several voices can be added into one buffer
// at different offsets without cutting off what is already there.
void ensure(Buffer& out, size_t length) {
    if (out.size() < length) out.resize(length, 0.0);
}

}  // namespace

Buffer silence(double seconds) { return Buffer(index(seconds), 0.0); }

void strike(Buffer& out, double at, const std::vector<Mode>& modes, double gain, double click, double clickDecay,
            std::mt19937& rng) {
    // The rendered length covers seven time constants of the slowest decay, click or mode, where
    // exp(-7) is under a thousandth of the start. A longest decay of 0.1 s gives 0.7 s, or 30870
    // samples.
    double longest = clickDecay;
    for (const Mode& m : modes) longest = std::max(longest, m.decay);
    const size_t start = index(at);
    const size_t length = index(longest * 7);
    ensure(out, start + length);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::uniform_real_distribution<double> phase(0.0, 0.6);
    std::vector<double> phases;
    // One random starting phase per mode, in radians from 0 to 0.6. All are drawn before the
    // sample loop, so the generator gives these first and then one noise value per sample.
    for (size_t m = 0; m < modes.size(); ++m) phases.push_back(phase(rng));
    double previous = 0;
    for (size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kRate;
        double s = 0;
        for (size_t m = 0; m < modes.size(); ++m)
            s += modes[m].amp * std::exp(-t / modes[m].decay) * std::sin(kTwoPi * modes[m].freq * t + phases[m]);
        // the contact itself: differentiated noise is bright and short
        const double w = noise(rng);
        // The difference of successive noise values tilts the noise toward the high end. Because
        // previous starts at 0, the first sample uses w alone.
        s += click * (w - previous) * 0.5 * std::exp(-t / clickDecay);
        previous = w;
        // a fast rise keeps the hit crisp without a step
        const double rise = std::min(1.0, t / 0.00025);
        // Adds rather than assigns, so overlapping strikes and other voices mix.
        out[start + n] += gain * s * rise;
    }
}

void bell(Buffer& out, double at, double freq, double gain, double decay) {
    struct Partial {
        double ratio, amp, decay;
    };
    // Each partial is a frequency ratio over freq, a relative amplitude and a decay as a share of
    // `decay`. The half-frequency partial decays slowest, at 1.2 times `decay`, and that sets the
    // length below.
    const Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.42, 0.55}, {3.01, 0.16, 0.32}, {4.17, 0.09, 0.18}, {0.5, 0.07, 1.2}};
    const size_t start = index(at);
    const size_t length = index(decay * 1.2 * 7);
    ensure(out, start + length);
    for (size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kRate;
        // A linear 2.5 ms attack avoids a click at the onset.
        const double attack = std::min(1.0, t / 0.0025);
        double s = 0;
        for (const Partial& p : partials)
            s += p.amp * std::exp(-t / (decay * p.decay)) * std::sin(kTwoPi * freq * p.ratio * t);
        out[start + n] += gain * attack * s;
    }
}

void brass(Buffer& out, double at, double hold, double freq, double gain, double brightness) {
    const double attack = 0.05, release = 0.22;
    const size_t start = index(at);
    // Hold time plus four release time constants.
    const size_t length = index(hold + release * 4);
    ensure(out, start + length);
    // Caps the harmonic count so the top harmonic stays near 14 kHz, between 1 and 28 harmonics.
    // At 440 Hz the quotient is 31, so 28 are used; at 1000 Hz, 14.
    const int harmonics = std::max(1, std::min(28, static_cast<int>(14000.0 / freq)));
    // Two passes, voice -1 and +1, each detuned by 4 cents the other way and summed into out. The
    // second pass starts 0.3 rad ahead.
    for (int voice = -1; voice <= 1; voice += 2) {
        const double detune = std::pow(2.0, voice * 4.0 / 1200.0);
        double phase = voice > 0 ? 0.3 : 0.0;
        for (size_t n = 0; n < length; ++n) {
            const double t = static_cast<double>(n) / kRate;
            double env;
            // The envelope rises along a 1.6 power curve over 50 ms, then settles from 1.0 toward
            // 0.8 with a 90 ms time constant. After `hold` it is also multiplied by a 220 ms
            // exponential release.
            if (t < attack)
                env = std::pow(t / attack, 1.6);
            else
                env = 0.8 + 0.2 * std::exp(-(t - attack) / 0.09);
            if (t > hold) env *= std::exp(-(t - hold) / release);
            double bright;
            // `bright` sets how slowly the harmonics roll off through exp(-(k-1)/bright). It
            // climbs from 1 to 1+brightness during the attack, then eases toward
            // 1+0.72*brightness.
            if (t < attack)
                bright = 1.0 + brightness * (t / attack);
            else
                bright = 1.0 + brightness * (0.72 + 0.28 * std::exp(-(t - attack) / 0.12));
            // Vibrato fades in between 0.25 s and 0.65 s, up to a depth of 0.35 % at 5.2 Hz.
            const double vibratoDepth = std::clamp((t - 0.25) / 0.4, 0.0, 1.0) * 0.0035;
            // The pitch starts 2.5 % flat and approaches the target with a 25 ms time constant.
            const double scoop = 1.0 - 0.025 * std::exp(-t / 0.025);
            const double f = freq * detune * scoop * (1.0 + vibratoDepth * std::sin(kTwoPi * 5.2 * t));
            // Accumulating phase sample by sample keeps the waveform continuous while the
            // frequency moves.
            phase += kTwoPi * f / kRate;
            // Subtracting a whole number of turns keeps the phase small for precision without
            // changing sin(k*phase) for integer k.
            if (phase > kTwoPi * 1000) phase -= kTwoPi * 1000;
            double s = 0;
            for (int k = 1; k <= harmonics; ++k) {
                // upper harmonics speak a little later: the brassy "blat"
                const double onset = std::min(1.0, t / (attack * (0.4 + 0.15 * k)));
                const double a = onset * std::pow(1.0 / k, 0.7) * std::exp(-(k - 1) / bright);
                s += a * std::sin(k * phase);
            }
            // Each of the two voices is halved, so together they come to about `gain`.
            out[start + n] += gain * 0.5 * env * s;
        }
    }
}

void noiseBurst(Buffer& out, double at, double decay, double gain, double lowCut, double highCut, std::mt19937& rng) {
    const size_t start = index(at);
    const size_t length = index(decay * 7);
    // The burst is built apart from `out` so the two filters shape only the noise, not what is
    // already mixed there.
    Buffer burst(length);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / kRate;
        burst[n] = noise(rng) * std::exp(-t / decay) * std::min(1.0, t / 0.002);
    }
    // A highpass at lowCut followed by a lowpass at highCut leaves a band between them.
    highpass(burst, lowCut);
    lowpass(burst, highCut);
    ensure(out, start + length);
    for (size_t n = 0; n < length; ++n) out[start + n] += gain * burst[n];
}

void lowpass(Buffer& buffer, double cutoff) {
    // One-pole smoothing with a = exp(-2*pi*cutoff/rate). A cutoff of 1000 Hz gives a of about
    // 0.867. The state starts at zero for every call.
    const double a = std::exp(-kTwoPi * cutoff / kRate);
    double y = 0;
    for (double& x : buffer) {
        y = (1 - a) * x + a * y;
        x = y;
    }
}

void highpass(Buffer& buffer, double cutoff) {
    const double r = std::exp(-kTwoPi * cutoff / kRate);
    double x1 = 0, y1 = 0;
    for (double& x : buffer) {
        // One-pole highpass: the difference of successive inputs plus r times the last output.
        const double y = x - x1 + r * y1;
        x1 = x;
        y1 = y;
        x = y;
    }
}

void reverb(Buffer& buffer, double wet, double size, double damping) {
    const int combDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int allpassDelays[] = {556, 441, 341, 225};
    // Comb feedback runs from 0.7 at size 0 to 0.98 at size 1, lengthening the tail.
    const double feedback = 0.7 + 0.28 * size;
    Buffer out(buffer.size(), 0.0);
    for (int delay : combDelays) {
        // Size scales every comb delay from 60 % to 100 % of its listed length. For example 1116
        // at size 0.5 becomes 892 samples.
        const size_t d = static_cast<size_t>(delay * (0.6 + 0.4 * size));
        std::vector<double> line(d, 0.0);
        size_t pos = 0;
        double store = 0;
        for (size_t n = 0; n < buffer.size(); ++n) {
            const double y = line[pos];
            // `store` is a one-pole lowpass inside the feedback loop. Damping nearer 1 darkens the
            // tail faster.
            store = y * (1 - damping) + store * damping;
            line[pos] = buffer[n] + store * feedback;
            // The combs run in parallel: each reads the dry buffer and sums its output into out.
            out[n] += y;
            pos = (pos + 1) % d;
        }
    }
    // The all-passes run in series, each rewriting out in place with a 0.5 coefficient.
    for (int delay : allpassDelays) {
        const size_t d = static_cast<size_t>(delay);
        std::vector<double> line(d, 0.0);
        size_t pos = 0;
        for (double& x : out) {
            const double bufout = line[pos];
            const double y = -x + bufout;
            line[pos] = x + bufout * 0.5;
            x = y;
            pos = (pos + 1) % d;
        }
    }
    // The comb sum is divided by the eight combs, scaled by wet and added to the dry signal. The
    // buffer's length does not change, so any tail past its end is lost.
    for (size_t n = 0; n < buffer.size(); ++n) buffer[n] += wet * out[n] / 8.0;
}

void finish(Buffer& buffer, double peakDb, double fadeInMs, double fadeOutMs) {
    // The steps run in this order: an 18 Hz highpass and mean removal first, then the fades, then
    // scaling to the peak, so the fades never push the result above peakDb.
    highpass(buffer, 18.0);
    double mean = 0;
    for (double x : buffer) mean += x;
    // The max with 1 avoids dividing by zero on an empty buffer.
    mean /= static_cast<double>(std::max<size_t>(1, buffer.size()));
    for (double& x : buffer) x -= mean;
    const size_t fadeIn = std::min(buffer.size(), index(fadeInMs / 1000.0));
    const size_t fadeOut = std::min(buffer.size(), index(fadeOutMs / 1000.0));
    for (size_t n = 0; n < fadeIn; ++n) buffer[n] *= static_cast<double>(n) / static_cast<double>(fadeIn);
    for (size_t n = 0; n < fadeOut; ++n) {
        // a raised-cosine tail that reaches exactly zero at the last sample
        const double t = static_cast<double>(n) / static_cast<double>(std::max<size_t>(1, fadeOut - 1));
        buffer[buffer.size() - fadeOut + n] *= 0.5 * (1 + std::cos(t * 3.14159265358979323846));
    }
    double peak = 0;
    for (double x : buffer) peak = std::max(peak, std::abs(x));
    if (peak > 0) {
        // For example a peakDb of -1 scales the loudest sample to about 0.891. An all-zero buffer
        // is left as it is.
        const double scale = std::pow(10.0, peakDb / 20.0) / peak;
        for (double& x : buffer) x *= scale;
    }
    if (!buffer.empty()) buffer.front() = 0.0;
}

void writeWav(const Buffer& buffer, const QString& path) {
    QByteArray bytes;
    auto put16 = [&](std::uint32_t v) {
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>((v >> 8) & 0xFF));
    };
    auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // Two bytes per sample, held in 32 bits as the RIFF fields require.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(buffer.size() * 2);
    bytes.append("RIFF");
    // The RIFF size counts the 36 header bytes that follow this field plus the sample data.
    put32(36 + dataSize);
    bytes.append("WAVE");
    bytes.append("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    // The byte rate is two bytes per sample times the rate; the block align is 2 and the sample
    // size 16 bits.
    put32(kRate * 2);
    put16(2);
    put16(16);
    bytes.append("data");
    put32(dataSize);
    for (double x : buffer) {
        // Clamping to ±32767 keeps the range symmetric, so -32768 is never written.
        const long v = std::clamp(std::lround(x * 32767.0), -32767L, 32767L);
        // Goes through int16_t to uint16_t so negative samples become their 16-bit
        // two's-complement bits.
        put16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    QFile file(path);
    // Throws if the file cannot be opened or the write comes up short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace sfx
