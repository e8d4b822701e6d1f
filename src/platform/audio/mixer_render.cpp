// The mixing half of the mixer: runs on whichever thread pulls audio (the device's callback,
// or the caller of render). It touches only the mixer's own state and never allocates.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/audio/mixer_state.h"

namespace mopli {

using namespace mixer_detail;

namespace {

// A one-shot played from its first frame, where it is silent, cannot click: it starts at full
// gain so that its onset is heard whole. Every other start fades in over the ramp.
bool starts_in_silence(const Source& src, double frame) {
  constexpr float SILENT = 1.0f / 1024.0f;  // -60 dBFS
  if (!src.pcm || src.loop || frame != 0.0) return false;
  const std::vector<float>& x = src.pcm->samples;
  auto first = x.begin() + std::min<std::ptrdiff_t>(std::ssize(x), src.pcm->channels);
  return std::all_of(x.begin(), first, [](float s) { return std::fabs(s) <= SILENT; });
}

// Takes the main loop's latest parameters for one voice.
void apply_voice(VoiceMix& v, const VoiceParams& p) {
  if (p.epoch != v.p.epoch) v = VoiceMix{};  // a new owner: whatever sounded is cut
  v.p = p;
  if (p.start_gen != v.run_gen) {
    v.run_gen = p.start_gen;
    if (p.run && p.source) {
      v.state = Run::playing;
      v.src = p.source;
      v.start = p.start_frame;
      v.run = p.ring_run;
      v.pos = v.src.ring ? static_cast<double>(v.run) : p.start_frame;
      if (v.src.ring) v.src.ring->release_below(v.run);
      v.gain.jump(starts_in_silence(v.src, v.pos) ? p.gain : 0.0f);
      v.gain.set(p.gain, RAMP_FRAMES);
      v.rate.jump(p.rate);
      return;
    }
  }
  if (v.state == Run::playing && !p.run) {
    v.state = Run::stopping;
    v.gain.set(0.0f, RAMP_FRAMES);
  } else if (v.state == Run::playing) {
    if (p.gain != v.gain.target) v.gain.set(p.gain, RAMP_FRAMES);
    if (p.rate != v.rate.target) v.rate.set(p.rate, RAMP_FRAMES);
  }
}

void apply_bus(BusMix& b, const BusParams& p, bool is_new) {
  if (is_new) {
    b = BusMix{};
    b.gain.jump(p.gain);
  } else if (p.gain != b.gain.target) {
    b.gain.set(p.gain, RAMP_FRAMES);
  }
  b.send = p.send;
  float log2_cut = static_cast<float>(std::log2(std::max(p.filter.cutoff_hz, 1.0)));
  double q = dsp::resonance_q(p.filter.resonance);
  if (p.lowpass && !b.lowpass) {
    b.filter.reset();
    b.log2_cutoff.jump(log2_cut);
    b.designed_log2 = NAN;  // designs at the next block
  } else if (p.lowpass && log2_cut != b.log2_cutoff.target) {
    b.log2_cutoff.set(log2_cut, RAMP_FRAMES);
  }
  if (q != b.q) b.designed_log2 = NAN;
  b.q = q;
  b.lowpass = p.lowpass;
}

// The sample of one channel at integer frame k, wrapped into the loop or silent outside.
inline float sample_at(const Source& src, const float* x, int ch, int channels, int64_t k, int64_t frames) {
  if (src.loop) {
    int64_t len = src.loop_end - src.loop_begin;
    if (k >= src.loop_end || k < src.loop_begin) k = src.loop_begin + (((k - src.loop_begin) % len) + len) % len;
  } else if (k < 0 || k >= frames) {
    return 0.0f;
  }
  return x[k * channels + ch];
}

// Four-point cubic (Catmull-Rom) interpolation between b and c at t.
inline float hermite(float a, float b, float c, float d, float t) {
  float c1 = 0.5f * (c - a);
  float c2 = a - 2.5f * b + 2.0f * c - 0.5f * d;
  float c3 = 0.5f * (d - a) + 1.5f * (b - c);
  return ((c3 * t + c2) * t + c1) * t + b;
}

inline void end_run(VoiceMix& v, double at) {
  v.state = Run::idle;
  v.ended_gen = v.run_gen;
  v.pos = at;
}

void mix_pcm(VoiceMix& v, float* out, int n) {
  const PcmData& pcm = *v.src.pcm;
  const float* x = pcm.samples.data();
  const int channels = pcm.channels;
  const int64_t frames = pcm.frames();
  const int64_t end = v.src.loop ? v.src.loop_end : frames;
  const int64_t first = v.src.loop ? v.src.loop_begin : 0;
  float s[2];
  for (int i = 0; i < n; ++i) {
    float g = v.gain.next();
    float r = v.rate.next();
    auto k = static_cast<int64_t>(v.pos);
    auto t = static_cast<float>(v.pos - static_cast<double>(k));
    bool inside = k - 1 >= first && k + 2 < end;
    for (int ch = 0; ch < channels; ++ch) {
      if (inside) {
        const float* p = x + (k - 1) * channels + ch;
        s[ch] = hermite(p[0], p[channels], p[2 * channels], p[3 * channels], t);
      } else {
        auto at = [&](int64_t f) { return sample_at(v.src, x, ch, channels, f, frames); };
        s[ch] = hermite(at(k - 1), at(k), at(k + 1), at(k + 2), t);
      }
    }
    out[2 * i] += s[0] * g;
    out[2 * i + 1] += s[channels - 1] * g;
    v.pos += r;
    if (v.pos >= static_cast<double>(end)) {
      if (!v.src.loop) return end_run(v, static_cast<double>(frames));
      auto len = static_cast<double>(v.src.loop_end - v.src.loop_begin);
      v.pos = v.src.loop_begin + std::fmod(v.pos - v.src.loop_begin, len);
    }
  }
}

// A streamed voice walks forward through its ring, where the decoder has already laid out the
// loop. Frames before the run and after its end are silence; a frame not yet decoded holds
// the voice where it is (silent) until it is.
void mix_stream(VoiceMix& v, float* out, int n) {
  StreamRing& ring = *v.src.ring;
  const int channels = ring.channels();
  const StreamRing::View view = ring.view(v.run);
  auto frame = [&](int64_t k, int ch) { return k < v.run || k >= view.end ? 0.0f : ring.at(k, ch); };
  float s[2];
  for (int i = 0; i < n; ++i) {
    float g = v.gain.next();
    float r = v.rate.next();
    auto k = static_cast<int64_t>(v.pos);
    if (std::min(k + 2, view.end - 1) >= view.limit) continue;
    auto t = static_cast<float>(v.pos - static_cast<double>(k));
    for (int ch = 0; ch < channels; ++ch)
      s[ch] = hermite(frame(k - 1, ch), frame(k, ch), frame(k + 1, ch), frame(k + 2, ch), t);
    out[2 * i] += s[0] * g;
    out[2 * i + 1] += s[channels - 1] * g;
    v.pos += r;
    if (v.pos >= static_cast<double>(view.end)) {
      end_run(v, static_cast<double>(view.end));
      break;
    }
  }
  ring.release_below(static_cast<int64_t>(v.pos) - 1);
}

void mix_voice(VoiceMix& v, float* out, int n) {
  if (v.src.ring) {
    mix_stream(v, out, n);
  } else {
    mix_pcm(v, out, n);
  }
  if (v.state == Run::stopping && !v.gain.moving()) v.state = Run::idle;
}

// The sound's frame a voice stands at: a stream's ring frame mapped back into the sound.
double sound_position(const VoiceMix& v) {
  if (!v.src.ring) return v.pos;
  double at = v.start + (v.pos - static_cast<double>(v.run));
  if (v.src.loop && at >= static_cast<double>(v.src.loop_end)) {
    auto len = static_cast<double>(v.src.loop_end - v.src.loop_begin);
    at = v.src.loop_begin + std::fmod(at - v.src.loop_begin, len);
  }
  return at;
}

void filter_bus(BusMix& b, int n) {
  for (int i = 0; i < n; ++i) {
    // While the cutoff glides the filter is redesigned every sample; it costs one tan().
    float log2_cut = b.log2_cutoff.next();
    if (!(log2_cut == b.designed_log2)) {
      b.filter.design(std::exp2(log2_cut), b.q, AUDIO_RATE);
      b.designed_log2 = log2_cut;
    }
    b.buf[2 * i] = b.filter.process(b.buf[2 * i], 0);
    b.buf[2 * i + 1] = b.filter.process(b.buf[2 * i + 1], 1);
  }
  b.filter.flush_tiny();
}

void apply_gain(BusMix& b, int n) {
  if (!b.gain.moving() && b.gain.value == 1.0f) return;
  for (int i = 0; i < n; ++i) {
    float g = b.gain.next();
    b.buf[2 * i] *= g;
    b.buf[2 * i + 1] *= g;
  }
}

}  // namespace

void Mixer::render_into(float* out, int frames) {
  Shared& shared = s_->shared;
  MixSide& mix = s_->mix;
  {
    std::lock_guard guard(shared.lock);
    shared.mixing = true;
    for (int i = 0; i < MAX_VOICES; ++i) {
      if (!shared.voices[i].dirty) continue;
      shared.voices[i].dirty = false;
      apply_voice(mix.voices[i], shared.voices[i].params);
    }
    if (shared.buses_dirty) {
      shared.buses_dirty = false;
      for (int b = 0; b < shared.bus_count; ++b) apply_bus(mix.buses[b], shared.buses[b], b >= mix.bus_count);
      mix.bus_count = shared.bus_count;
    }
  }

  for (int done = 0; done < frames; done += BLOCK) {
    const int n = std::min(BLOCK, frames - done);
    for (int b = 0; b < mix.bus_count; ++b) std::memset(mix.buses[b].buf, 0, sizeof(float) * 2 * n);
    for (VoiceMix& v : mix.voices) {
      if (v.state == Run::idle) continue;
      int bus = v.p.bus < mix.bus_count ? v.p.bus : MASTER;
      mix_voice(v, mix.buses[bus].buf, n);
    }
    // Buses only feed buses made before them, so walking down mixes every child into its parent.
    for (int b = mix.bus_count - 1; b >= 0; --b) {
      BusMix& bus = mix.buses[b];
      if (bus.lowpass) filter_bus(bus, n);
      apply_gain(bus, n);
      if (b == MASTER) break;
      float* to = mix.buses[bus.send].buf;
      for (int i = 0; i < 2 * n; ++i) to[i] += bus.buf[i];
    }
    const float* master = mix.buses[MASTER].buf;
    float* dst = out + 2 * done;
    for (int i = 0; i < 2 * n; ++i) dst[i] = dsp::clip_guard(master[i]);
  }

  std::lock_guard guard(shared.lock);
  shared.mixing = false;
  for (int i = 0; i < MAX_VOICES; ++i) {
    VoiceSlot& slot = shared.voices[i];
    const VoiceMix& v = mix.voices[i];
    if (v.p.epoch != slot.params.epoch) continue;
    slot.status.ended_gen = v.ended_gen;
    slot.status.pos_gen = v.run_gen;
    slot.status.pos_frames = sound_position(v);
    slot.status.idle = v.state == Run::idle;
  }
}

}  // namespace mopli
