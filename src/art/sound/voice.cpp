/*
 * Sums an instrument's layers for one note, working in blocks of 16 samples. For each block,
 * pitch, modulation depth and filter cutoff are taken from the time at its start and held, while
 * the level runs in a straight line to its value at the block's end. Each sample passes from the
 * oscillator through the filter and is then scaled by that level. Both keep state between samples,
 * so each layer gets its own pair, tuned before the first sample is drawn.
 */
#include "art/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace throng::sound {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;
constexpr float kTick = 1.0f / kSampleRate;
constexpr int kBlock = 16;               ///< Samples between updates of pitch, filter and envelope.
constexpr float kDiesAway = 7;           ///< Time constants until a decay is 60 dB down.
constexpr float kHighestCutoff = 16000;  ///< Hz; the filter is stable below half the sample rate.

float Frequency(float pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

float Fraction(float value) {
    return value - std::floor(value);
}

class Oscillator {
public:
    Oscillator(const Layer& layer, unsigned seed) : wave(layer.wave), fmRatio(layer.fmRatio), noise(seed) {}

    void Tune(float hz, float fmRadians) {
        stride = hz * kTick;
        fmTurns = fmRadians / kTurn;
    }

    float Next() {
        const float at = fmTurns == 0 ? phase : Fraction(phase + fmTurns * std::sin(kTurn * fmPhase));
        phase = Fraction(phase + stride);
        fmPhase = Fraction(fmPhase + stride * fmRatio);
        switch (wave) {
            case Wave::Sine: return std::sin(kTurn * at);
            case Wave::Triangle: return 1 - 4 * std::abs(Fraction(at + 0.25f) - 0.5f);
            case Wave::Saw: return Saw(at);
            // Two saws half a turn apart cancel their slopes: at 0.25 this is 0.5 + 0.5 = 1, at
            // 0.75 it is -1.
            case Wave::Square: return Saw(Fraction(at + 0.5f)) - Saw(at);
            case Wave::Noise: return 2.0f * noise() / noise.max() - 1;
        }
        return 0;
    }

private:
    /// Its jump is rounded over two samples, which takes out most of the aliasing.
    float Saw(float at) const {
        // Both terms are zero except within one stride of the jump. With a stride of 0.01, a phase
        // of 0.995 gives 0.99 - 0.25 = 0.74 instead of 0.99. A zero stride would divide by zero,
        // so Tune must come first.
        const float after = std::max(0.0f, 1 - at / stride), before = std::max(0.0f, 1 - (1 - at) / stride);
        return 2 * at - 1 + after * after - before * before;
    }

    Wave wave;
    float fmRatio;
    std::minstd_rand noise;
    float phase = 0, stride = 0, fmPhase = 0, fmTurns = 0;
};

/// A two-pole state-variable filter, which stays steady while its cutoff moves.
class SweptFilter {
public:
    explicit SweptFilter(const Layer& layer) : kind(layer.filter), damping(1 / layer.resonance) {}

    void Tune(float hz) {
        slope = std::tan(kPi * std::min(hz, kHighestCutoff) * kTick);
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Apply(float input) {
        if (kind == Filter::None) return input;
        // Solves the filter's feedback loop for this sample directly, from the two stored states,
        // so no sample of delay enters the loop.
        const float high = (input - (slope + damping) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        return kind == Filter::LowPass ? low : kind == Filter::BandPass ? band * damping : high;
    }

private:
    Filter kind;
    float damping;
    float slope = 0, scale = 1, bandState = 0, lowState = 0;
};

float Wobble(const Layer& layer, float time) {
    return std::sin(kTurn * layer.rate * time);
}

float Level(const Layer& layer, const Note& note, float time) {
    const float rise = std::min(time / layer.attack, 1.0f);
    const float fall = std::exp(-std::max(time - layer.attack, 0.0f) / layer.decay);
    const float released = std::exp(-std::max(time - note.length, 0.0f) / layer.release);
    const float tremolo = 1 - layer.tremolo * (1 + Wobble(layer, time)) / 2;
    // The attack is an S-curve, flat at both ends; the decay then falls from full level to the
    // sustain level, and the release multiplies whatever is left.
    return layer.gain * rise * rise * (3 - 2 * rise) * std::lerp(layer.sustain, 1.0f, fall) * released * tremolo;
}

float FrequencyAt(const Layer& layer, const Note& note, float time) {
    const float pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0f));
    const float offPitch = layer.bend * std::exp(-time / layer.bendTime) + layer.vibrato * Wobble(layer, time);
    // A layer with a fixed frequency ignores the note's pitch and its own ratio, but bend and
    // vibrato, in semitones, still move it.
    return (layer.hz > 0 ? layer.hz : Frequency(pitch) * layer.ratio) * std::exp2(offPitch / 12);
}

float Duration(const Layer& layer, const Note& note) {
    const float released = note.length + kDiesAway * layer.release;
    // Without sustain the layer may fade out before the note ends: attack 0.01 and decay 0.1 stop
    // it at 0.71 s, however long the note is held.
    return layer.sustain > 0 ? released : std::min(released, layer.attack + kDiesAway * layer.decay);
}

void AddLayer(const Layer& layer, const Note& note, unsigned seed, std::vector<float>& samples) {
    // Rounded up to whole blocks: 0.1 s is 275.6 blocks, so 276. The buffer only grows, as a
    // longer layer may already be in it.
    const auto blocks = static_cast<size_t>(Duration(layer, note) * kSampleRate / kBlock) + 1;
    samples.resize(std::max(samples.size(), blocks * kBlock));
    Oscillator oscillator(layer, seed);
    SweptFilter filter(layer);
    float level = 0;
    for (size_t block = 0; block < blocks; ++block) {
        const float time = block * kBlock * kTick;
        oscillator.Tune(FrequencyAt(layer, note, time), layer.fm * std::exp(-time / layer.fmTime));
        filter.Tune(layer.cutoff * std::exp2(layer.sweep * std::exp(-time / layer.sweepTime)));
        // The last block heads for zero, so the cut at its end makes no click.
        const float goal = block + 1 < blocks ? Level(layer, note, time + kBlock * kTick) : 0;
        const float change = (goal - level) / kBlock;
        for (int i = 0; i < kBlock; ++i, level += change) {
            samples[block * kBlock + i] += filter.Apply(oscillator.Next()) * level;
        }
    }
}

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, const Note& note) {
    std::vector<float> samples;
    std::minstd_rand seeds;
    // This generator's output is also its state, so raw outputs as seeds would give neighbouring
    // layers the same noise one sample apart. Dividing by 3 breaks that link.
    for (const Layer& layer : instrument) AddLayer(layer, note, seeds() / 3, samples);
    return samples;
}

}  // namespace throng::sound
