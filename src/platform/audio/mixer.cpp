// The main-loop half of the mixer: buses, voices and their parameters.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/audio/mixer_state.h"

namespace mopli {

using namespace mixer_detail;

namespace {

template <class Edit>
void edit_voice(State& s, int id, Edit edit) {
  // Takes shared.lock itself. Callers that also need decoding.lock take it first, as
  // collect_streams does; the opposite order could deadlock with the decoding thread's side.
  std::lock_guard guard(s.shared.lock);
  VoiceSlot& slot = s.shared.voices[id];
  edit(slot.params);
  slot.dirty = true;
}

template <class Edit>
void edit_bus(State& s, int bus, Edit edit) {
  std::lock_guard guard(s.shared.lock);
  edit(s.shared.buses[bus]);
  s.shared.buses_dirty = true;
}

// Voice::sound() returns a reference, so an empty voice needs a Sound that outlives the call.
const Sound NO_SOUND;

constexpr int64_t FEED_BUDGET = 9600;  // frames decoded per stream and frame at most: 0.2 s
constexpr int RENDER_CHUNK = 4096;     // frames an offline render mixes between feeds
// The decoding thread tops the rings up every DECODE_PERIOD, at most DECODE_STEP frames per
// stream each time (8.5 times real time), so the main loop never waits long for its lock.
constexpr auto DECODE_PERIOD = std::chrono::milliseconds(10);
constexpr int64_t DECODE_STEP = 4096;

// The result borrows raw pointers: the caller must keep the samples and the stream alive while the
// mix may read them. The start of the loop is clamped first and then bounds its end, so with 1000
// frames a loop of 200 to 5000 becomes 200 to 1000.
Source source_of(const Sound& sound, SoundStream* stream) {
  Source src;
  src.pcm = sound.pcm.get();
  src.ring = stream ? &stream->ring() : nullptr;
  if (!src) return Source{};
  src.loop = sound.loop && sound.loop_end > sound.loop_begin;
  src.loop_begin = std::clamp<int64_t>(sound.loop_begin, 0, sound.frames());
  src.loop_end = std::clamp<int64_t>(sound.loop_end, src.loop_begin, sound.frames());
  return src;
}

// Frees the retired streams that no mix pass reads any more. The mix side is looked at only
// between passes, under the lock; the freeing itself happens after the lock. Under
// decoding.lock.
void collect_streams(State& s) {
  auto& retired = s.decoding.retired;
  if (retired.empty()) return;
  auto in_use = [&](const std::unique_ptr<SoundStream>& stream) {
    return std::any_of(std::begin(s.mix.voices), std::end(s.mix.voices),
                       [&](const VoiceMix& v) { return v.state != Run::idle && v.src.ring == &stream->ring(); });
  };
  // Starts at the end, so if a mix pass is running the erase below removes nothing and the streams
  // wait for a later call.
  auto unused = retired.end();
  {
    std::lock_guard guard(s.shared.lock);
    // partition moves the streams still in use to the front; those from `unused` on can be freed.
    if (!s.shared.mixing) unused = std::partition(retired.begin(), retired.end(), in_use);
  }
  retired.erase(unused, retired.end());
}

}  // namespace

Mixer::Mixer() : s_(std::make_unique<State>()) {
  // A non-empty name is what marks a bus as existing. Without this one bus_count() would be 0, and
  // add_bus would reject each send.
  s_->owner.bus_names[MASTER] = "Master";
}

// Voices call back into the mixer when they are destroyed, so they must be gone before it.
Mixer::~Mixer() {
  Decoding& d = s_->decoding;
  {
    std::lock_guard guard(d.lock);
    // Set under the lock so that the thread cannot miss it between testing stop and going to
    // sleep.
    d.stop = true;
  }
  d.wake.notify_one();
  if (d.thread.joinable()) d.thread.join();
}

void Mixer::decode_in_background() {
  Decoding& d = s_->decoding;
  std::lock_guard guard(d.lock);
  // Opening a device again calls this again; the thread from the first call carries on until the
  // mixer is destroyed.
  if (d.thread.joinable()) return;
  d.thread = std::thread([this] {
    Decoding& d = s_->decoding;
    std::unique_lock lock(d.lock);
    while (!d.stop) {
      _feed(DECODE_STEP);
      // The wait releases d.lock while it sleeps, which is when the main loop can get at the
      // streams. It ends after DECODE_PERIOD, or at once when stop is set.
      d.wake.wait_for(lock, DECODE_PERIOD, [&d] { return d.stop; });
    }
  });
}

bool Mixer::_valid_bus(int bus) const { return bus >= 0 && bus < bus_count(); }

int Mixer::add_bus(std::string name, int send) {
  int index = bus_count();
  // A send must name a bus that already exists, so an added bus always feeds a lower index and
  // sends cannot form a loop. A full table, an empty name or a duplicate name also gives -1.
  if (index >= MAX_BUSES || name.empty() || bus_index(name) >= 0 || !_valid_bus(send)) return -1;
  s_->owner.bus_names[index] = std::move(name);
  s_->owner.bus_db[index] = 0.0;
  std::lock_guard guard(s_->shared.lock);
  s_->shared.buses[index] = BusParams{};
  s_->shared.buses[index].send = send;
  s_->shared.bus_count = index + 1;
  s_->shared.buses_dirty = true;
  return index;
}

int Mixer::bus_index(std::string_view name) const {
  for (int b = 0; b < bus_count(); ++b)
    if (s_->owner.bus_names[b] == name) return b;
  return -1;
}

// Counts names on the owner's side instead of reading shared.bus_count, so it needs no lock.
int Mixer::bus_count() const {
  int n = 0;
  while (n < MAX_BUSES && !s_->owner.bus_names[n].empty()) ++n;
  return n;
}

// The decibel value is kept beside the gain so the getter returns exactly what was set; -20 dB is
// stored as -20 and mixed as a gain of 0.1.
void Mixer::set_bus_volume_db(int bus, double db) {
  if (!_valid_bus(bus) || !std::isfinite(db)) return;
  s_->owner.bus_db[bus] = db;
  edit_bus(*s_, bus, [&](BusParams& p) { p.gain = static_cast<float>(dsp::db_to_gain(db)); });
}

double Mixer::bus_volume_db(int bus) const { return _valid_bus(bus) ? s_->owner.bus_db[bus] : 0.0; }

// Passing no filter only switches it off; the previous cutoff and resonance stay in the
// parameters.
void Mixer::set_bus_lowpass(int bus, std::optional<LowPass> filter) {
  if (!_valid_bus(bus) || (filter && !(std::isfinite(filter->cutoff_hz) && std::isfinite(filter->resonance)))) return;
  edit_bus(*s_, bus, [&](BusParams& p) {
    p.lowpass = filter.has_value();
    if (filter) p.filter = *filter;
  });
}

std::optional<LowPass> Mixer::bus_lowpass(int bus) const {
  if (!_valid_bus(bus)) return std::nullopt;
  std::lock_guard guard(s_->shared.lock);
  const BusParams& p = s_->shared.buses[bus];
  return p.lowpass ? std::optional(p.filter) : std::nullopt;
}

Voice Mixer::create_voice(int bus) {
  if (!_valid_bus(bus)) bus = MASTER;
  OwnerSide& owner = s_->owner;
  int id = -1;
  {
    std::lock_guard guard(s_->shared.lock);
    // Prefer a slot whose last fade-out has finished; take any free one when none has.
    for (int pass = 0; pass < 2 && id < 0; ++pass)
      for (int i = 0; i < MAX_VOICES && id < 0; ++i)
        if (!owner.in_use[i] && (pass == 1 || s_->shared.voices[i].status.idle)) id = i;
    // With all slots taken the caller gets an empty Voice, whose methods do nothing or return
    // defaults.
    if (id < 0) return Voice();
    VoiceSlot& slot = s_->shared.voices[id];
    VoiceParams fresh;
    fresh.bus = bus;
    fresh.start_gen = slot.params.start_gen;  // run numbers never repeat within a slot
    fresh.epoch = slot.params.epoch + 1;
    slot.params = fresh;
    slot.status.pos_frames = 0.0;
    slot.dirty = true;
  }
  owner.in_use[id] = true;
  owner.volume_db[id] = 0.0;
  owner.sounds[id] = Sound();
  return Voice(this, id);
}

int Mixer::voices_in_use() const {
  return static_cast<int>(std::count(std::begin(s_->owner.in_use), std::end(s_->owner.in_use), true));
}

// The slot can be handed out again at once. Its parameters drop the source before the stream is
// retired, so no later edit hands the old ring to the mix.
void Mixer::_release_voice(int id) {
  s_->owner.in_use[id] = false;
  s_->owner.sounds[id] = Sound();
  std::lock_guard guard(s_->decoding.lock);
  edit_voice(*s_, id, [](VoiceParams& p) {
    p.run = false;
    p.source = Source{};
  });
  // The move leaves the entry null, which _feed skips.
  _retire(std::move(s_->decoding.streams[id]));
}

// Under decoding.lock.
void Mixer::_retire(std::unique_ptr<SoundStream> stream) {
  if (!stream) return;
  // The stream is halted but not deleted here, because a voice in the mix may still be reading its
  // ring; collect_streams decides when it can go.
  stream->halt();
  s_->decoding.retired.push_back(std::move(stream));
  collect_streams(*s_);
}

// Under decoding.lock.
void Mixer::_feed(int64_t budget) {
  // Each stream is topped up towards LEAD frames ahead, with budget limiting the decoding done for
  // it in this call.
  for (auto& stream : s_->decoding.streams)
    if (stream) stream->feed(SoundStream::LEAD, budget);
}

void Mixer::feed() {
  Decoding& d = s_->decoding;
  std::lock_guard guard(d.lock);
  // Once the decoding thread runs, it does the feeding. Retired streams are still collected here,
  // as that thread only decodes.
  if (!d.thread.joinable()) _feed(FEED_BUDGET);
  collect_streams(*s_);
}

size_t Mixer::stream_memory_bytes() const {
  std::lock_guard guard(s_->decoding.lock);
  size_t bytes = 0;
  for (const auto& stream : s_->decoding.streams)
    if (stream) bytes += stream->memory_bytes();
  for (const auto& stream : s_->decoding.retired) bytes += stream->memory_bytes();
  return bytes;
}

std::vector<float> Mixer::render(int frames) {
  std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2);
  render_into(out.data(), 0);  // takes up new starts first, so their rings have room below
  // 10000 frames are mixed as 4096, 4096 and 1808. Feeding before each chunk keeps streamed voices
  // supplied, and decoding.lock is released before mixing.
  for (int done = 0; done < frames; done += RENDER_CHUNK) {
    {
      std::lock_guard guard(s_->decoding.lock);
      _feed(SoundStream::LEAD);
    }
    render_into(out.data() + 2 * done, std::min(RENDER_CHUNK, frames - done));
  }
  std::lock_guard guard(s_->decoding.lock);
  collect_streams(*s_);
  return out;
}

// Voice ------------------------------------------------------------------------------------

Voice::Voice(Voice&& other) noexcept : mixer_(other.mixer_), id_(other.id_) { other.mixer_ = nullptr; }

Voice& Voice::operator=(Voice&& other) noexcept {
  if (this != &other) {
    // The slot held so far is released first; other is then emptied so that its destructor does
    // not release the slot taken over.
    if (mixer_) mixer_->_release_voice(id_);
    mixer_ = other.mixer_;
    id_ = other.id_;
    other.mixer_ = nullptr;
  }
  return *this;
}

Voice::~Voice() {
  if (mixer_) mixer_->_release_voice(id_);
}

void Voice::set_sound(const Sound& sound) {
  if (!mixer_) return;
  OwnerSide& owner = mixer_->s_->owner;
  // The mix reads samples through a raw pointer, so this reference keeps them alive after the
  // voice moves to another sound.
  if (sound.pcm) owner.kept.insert(sound.pcm);
  owner.sounds[id_] = sound;
  // Opened before decoding.lock is taken, so the decoding thread is not held up meanwhile.
  std::unique_ptr<SoundStream> fresh = SoundStream::open(sound);
  Decoding& d = mixer_->s_->decoding;
  std::lock_guard guard(d.lock);
  std::unique_ptr<SoundStream> old = std::exchange(d.streams[id_], std::move(fresh));
  // The parameters switch to the new stream before the old one is retired. The voice is left
  // stopped, so a new sound needs a play() of its own.
  edit_voice(*mixer_->s_, id_, [&](VoiceParams& p) {
    p.source = source_of(sound, d.streams[id_].get());
    p.run = false;
  });
  mixer_->_retire(std::move(old));
}

const Sound& Voice::sound() const { return mixer_ ? mixer_->s_->owner.sounds[id_] : NO_SOUND; }

void Voice::set_bus(int bus) {
  if (!mixer_ || !mixer_->_valid_bus(bus)) return;
  edit_voice(*mixer_->s_, id_, [&](VoiceParams& p) { p.bus = bus; });
}

int Voice::bus() const {
  if (!mixer_) return Mixer::MASTER;
  std::lock_guard guard(mixer_->s_->shared.lock);
  return mixer_->s_->shared.voices[id_].params.bus;
}

void Voice::set_volume_db(double db) {
  if (!mixer_ || !std::isfinite(db)) return;
  mixer_->s_->owner.volume_db[id_] = db;
  edit_voice(*mixer_->s_, id_, [&](VoiceParams& p) { p.gain = static_cast<float>(dsp::db_to_gain(db)); });
}

double Voice::volume_db() const { return mixer_ ? mixer_->s_->owner.volume_db[id_] : 0.0; }

// The rate is clamped to 0..16, and rate() returns the clamped value.
void Voice::set_rate(double rate) {
  if (!mixer_ || !std::isfinite(rate)) return;
  float r = static_cast<float>(std::clamp(rate, 0.0, 16.0));
  edit_voice(*mixer_->s_, id_, [&](VoiceParams& p) { p.rate = r; });
}

double Voice::rate() const {
  if (!mixer_) return 1.0;
  std::lock_guard guard(mixer_->s_->shared.lock);
  return mixer_->s_->shared.voices[id_].params.rate;
}

void Voice::play(double from_sec) {
  if (!mixer_) return;
  int64_t frames = sound().frames();
  // Held to the end so that the stream's restart and the parameters that refer to it change
  // together, with no decoding in between.
  std::lock_guard guard(mixer_->s_->decoding.lock);
  SoundStream* stream = mixer_->s_->decoding.streams[id_].get();
  if (frames <= 0 || (sound().streamed() && !stream)) return;
  // Start times are clamped to the sound: at 48 kHz, 0.5 s is frame 24000, and a time past the end
  // becomes the last frame. A time that is not finite starts at 0.
  double start = std::isfinite(from_sec) ? std::clamp(from_sec * AUDIO_RATE, 0.0, static_cast<double>(frames - 1)) : 0.0;
  int64_t run = 0;
  if (stream) {
    start = std::floor(start);  // a stream starts on a frame
    run = stream->start(static_cast<int64_t>(start));
  }
  edit_voice(*mixer_->s_, id_, [&](VoiceParams& p) {
    p.run = true;
    // A new number for each start makes play() on a sounding voice a restart, and keeps reports
    // about the earlier run from being taken for this one.
    p.start_gen += 1;
    p.start_frame = start;
    p.ring_run = run;
  });
}

void Voice::stop() {
  if (!mixer_) return;
  std::lock_guard guard(mixer_->s_->decoding.lock);
  // Halting keeps the stream in place, so a later play() can start it again without set_sound.
  if (SoundStream* stream = mixer_->s_->decoding.streams[id_].get()) stream->halt();
  edit_voice(*mixer_->s_, id_, [](VoiceParams& p) { p.run = false; });
}

bool Voice::playing() const {
  if (!mixer_) return false;
  std::lock_guard guard(mixer_->s_->shared.lock);
  const VoiceSlot& slot = mixer_->s_->shared.voices[id_];
  // True straight after play(), before any mixing. With start_gen 3, an ended_gen of 2 belongs to
  // an earlier run and is ignored; 3 means this run has ended.
  return slot.params.run && slot.status.ended_gen != slot.params.start_gen;
}

double Voice::position_sec() const {
  if (!mixer_) return 0.0;
  std::lock_guard guard(mixer_->s_->shared.lock);
  const VoiceSlot& slot = mixer_->s_->shared.voices[id_];
  // Until the mix reports on the latest start, the position is the frame that play() asked for,
  // not one left from the run before.
  bool reported = slot.status.pos_gen == slot.params.start_gen;
  return (reported ? slot.status.pos_frames : slot.params.start_frame) / AUDIO_RATE;
}

}  // namespace mopli
