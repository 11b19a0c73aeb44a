// The window's sound list, synthesised: a hit, a spare click, the counting tick, a
// disappointed "oh" and the warning of a bonus running out.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "common/media_table.h"
#include "file_formats.h"
#include "pictures.h"

namespace {

using TSignal = std::vector<double>;

// A two-pole resonator, the building block of the bell partials and the vowel's formants.
class TResonator {
public:
    TResonator(double freq, double bandwidth, double rate) {
        const double r = std::exp(-M_PI * bandwidth / rate);
        FB1 = 2 * r * std::cos(2 * M_PI * freq / rate);
        FB2 = -r * r;
        FGain = 1 - r;
    }
    double Step(double x) {
        const double y = FGain * x + FB1 * FY1 + FB2 * FY2;
        FY2 = FY1;
        FY1 = y;
        return y;
    }

private:
    double FB1, FB2, FGain, FY1 = 0, FY2 = 0;
};

// Scales the peak to `peak` and fades both ends, so nothing clicks or clips.
void Finish(TSignal& s, double rate, double peak, double fadeIn = 0.003, double fadeOut = 0.01) {
    double top = 0;
    for (double v : s) top = std::max(top, std::abs(v));
    if (top > 0)
        for (double& v : s) v *= peak / top;
    const size_t in = size_t(fadeIn * rate), out = size_t(fadeOut * rate);
    for (size_t i = 0; i < in && i < s.size(); ++i) s[i] *= double(i) / in;
    for (size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= double(i) / out;
}

std::string Samples(const TSignal& s, int bits) {
    std::string out;
    for (double v : s) {
        v = std::clamp(v, -1.0, 1.0);
        if (bits == 8) {
            out += char(uint8_t(std::lround(128 + v * 127)));
        } else {
            PutLE(out, uint16_t(int16_t(std::lround(v * 32767))), 2);
        }
    }
    return out;
}

TSignal Hit(int n, double rate) {
    // The crack of the shot (decaying filtered noise), then a tin plate's ring: partials narrow
    // enough to ring on for half a second after the crack.
    TSignal s(static_cast<size_t>(n));
    TRng rng(3);
    TResonator body(700, 900, rate);
    TResonator p1(1320, 1.5, rate), p2(2010, 2.5, rate), p3(3170, 4, rate);
    for (int i = 0; i < n; ++i) {
        const double t = i / rate;
        const double noise = rng.Real() * 2 - 1;
        const double crack = body.Step(noise) * 6 * std::exp(-t * 38);
        const double strike = i < 40 ? noise : 0;
        const double ring = p1.Step(strike) * 1.0 + p2.Step(strike) * 0.6 + p3.Step(strike) * 0.3;
        s[size_t(i)] = crack + ring * 1500 * std::exp(-t * 3);
    }
    Finish(s, rate, 0.8, 0.001, 0.05);
    return s;
}

TSignal Click(int n, double rate) {
    TSignal s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i / rate;
        s[size_t(i)] = std::sin(2 * M_PI * 420 * t) * std::exp(-t * 60);
    }
    Finish(s, rate, 0.6, 0.001, 0.01);
    return s;
}

TSignal Tick(int n, double rate) {
    TSignal s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = i / rate;
        s[size_t(i)] = (std::sin(2 * M_PI * 1760 * t) + 0.4 * std::sin(2 * M_PI * 3520 * t)) *
                       std::exp(-t * 140);
    }
    Finish(s, rate, 0.5, 0.0005, 0.004);
    return s;
}

TSignal Oh(int n, double rate) {
    // A voice saying "oh": a glottal pulse train of falling pitch through the formants of
    // the vowel, with a breathy onset and a sighing end.
    TSignal s(static_cast<size_t>(n));
    TResonator f1(500, 80, rate), f2(900, 100, rate), f3(2400, 200, rate);
    TRng rng(7);
    double phase = 0;
    const double length = n / rate;
    for (int i = 0; i < n; ++i) {
        const double t = i / rate, u = t / length;
        const double pitch = 230 - 90 * u - 20 * std::sin(M_PI * u);
        phase += pitch / rate;
        if (phase >= 1) phase -= 1;
        const double pulse = std::exp(-phase * 12) - 0.08 + (rng.Real() - 0.5) * 0.06;
        const double voice = f1.Step(pulse) * 1.0 + f2.Step(pulse) * 0.55 + f3.Step(pulse) * 0.1;
        const double envelope = std::min(1.0, t / 0.05) * std::pow(1 - u, 1.4);
        s[size_t(i)] = voice * envelope;
    }
    Finish(s, rate, 0.75, 0.005, 0.03);
    return s;
}

TSignal BonusGoOut(int n, double rate) {
    // Two soft falling beeps.
    TSignal s(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double u = double(i) / n;
        const double freq = u < 0.5 ? 988 - 200 * u : 740 - 200 * (u - 0.5);
        phase += freq / rate;
        const double local = std::fmod(u * 2, 1.0);
        const double env = std::sin(M_PI * local) * (u < 0.5 ? 1.0 : 0.8);
        s[size_t(i)] = (std::sin(2 * M_PI * phase) + 0.2 * std::sin(4 * M_PI * phase)) * env;
    }
    Finish(s, rate, 0.55, 0.002, 0.005);
    return s;
}

}  // namespace

std::vector<std::string> MakeSounds() {
    std::vector<std::string> list;
    for (int i = 0; i < kSoundCount; ++i) {
        const TSoundSpec& spec = kSoundSpecs[i];
        const int bytesPerSample = spec.Bits / 8;
        const int n = spec.DataBytes / bytesPerSample;
        const double rate = spec.Rate;
        TSignal s = i == 0   ? Hit(n, rate)
                    : i == 1 ? Click(n, rate)
                    : i == 2 ? Tick(n, rate)
                    : i == 3 ? Oh(n, rate)
                             : BonusGoOut(n, rate);
        std::string samples = Samples(s, spec.Bits);
        // A data size that is not a whole number of samples keeps its last, partial byte
        // silent; readers drop it.
        samples.resize(size_t(spec.DataBytes), spec.Bits == 8 ? char(128) : char(0));
        list.push_back(Wav(spec.Bits, spec.Rate, samples));
    }
    return list;
}
