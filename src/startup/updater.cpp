#include "startup/updater.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/content.h"
#include "platform/system.h"
#include "platform/user_dir.h"
#include "state/game_state.h"

#ifndef MOPLI_UPDATE_URL
#define MOPLI_UPDATE_URL ""
#endif

namespace mopli {

namespace {

constexpr std::string_view HTTPS = "https://";
constexpr std::array<std::string_view, 3> LOOPBACK_HOSTS = {"127.0.0.1", "localhost", "[::1]"};

constexpr std::array<const char*, 6> STATUS_TEXTS = {"", "checking", "downloading", "ready", "latest", "offline"};

// An https address whose host is this machine, without user info that could hide another host.
bool is_loopback_https(std::string_view url) {
  if (!url.starts_with(HTTPS)) return false;
  url.remove_prefix(HTTPS.size());
  std::string_view authority = url.substr(0, url.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host =
      authority.starts_with("[") ? authority.substr(0, authority.find(']') + 1) : authority.substr(0, authority.find(':'));
  return std::find(LOOPBACK_HOSTS.begin(), LOOPBACK_HOSTS.end(), host) != LOOPBACK_HOSTS.end();
}

std::string without_trailing_slash(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

const char* status_text(UpdateStatus s) { return STATUS_TEXTS[static_cast<size_t>(s)]; }

UpdaterConfig updater_config(const Switches& sw) {
  UpdaterConfig c;
  c.base_url = without_trailing_slash(MOPLI_UPDATE_URL);
  c.patch_dir = user_dir::file("patch");
  c.enabled = !sw.has("--no-update") && !sw.is_test_run();
  c.unix_time = sys::unix_time;
  c.restart = sys::request_restart;
  const char* test_url = std::getenv("MOPLI_TEST_UPDATE_URL");
  const char* test_ca = std::getenv("MOPLI_TEST_CA");
  if (test_url && *test_url && is_loopback_https(test_url)) {
    c.base_url = without_trailing_slash(test_url);
    c.ca_file = test_ca ? test_ca : "";
    std::printf("[updater] test server %s\n", c.base_url.c_str());
  } else if ((test_url && *test_url) || (test_ca && *test_ca)) {
    std::printf("[updater] MOPLI_TEST_UPDATE_URL and MOPLI_TEST_CA ignored: no https address on this machine\n");
  }
  return c;
}

// Breaks a request off when the routine awaiting it is destroyed before the answer came (its
// owner went away): the part file goes, and the next check can start.
struct Updater::Abandon {
  Updater* updater;
  std::weak_ptr<bool> alive = updater->lifetime_token();
  bool armed = true;
  ~Abandon() {
    if (armed && !alive.expired()) updater->_abandon();
  }
};

Updater::Updater(UpdaterConfig cfg) : cfg_(std::move(cfg)), folder_(cfg_.patch_dir) {
  if (cfg_.patch_dir.empty()) {
    cfg_.enabled = false;  // no data folder: nowhere to keep a patch
    return;
  }
  mounted_ = folder_.mount_current(BASE);
  if (mounted_.outcome == MountOutcome::mounted) installed_ = mounted_.version;
}

Updater::~Updater() {
  if (!mounted_.pack.empty()) content::unmount_pack(mounted_.pack);
}

void Updater::boot_ok() {
  auto state = folder_.read_state();
  if (!state || state->boot_tries == 0) return;
  state->boot_tries = 0;
  folder_.write_state(*state);
}

std::string Updater::version_label() const { return std::to_string(BASE) + "." + std::to_string(installed_); }

HttpOptions Updater::_http(double timeout_sec, int64_t max_bytes) const {
  return {.timeout_sec = timeout_sec,
          .https_only = true,
          .max_redirects = MAX_REDIRECTS,
          .max_bytes = max_bytes,
          .ca_file = cfg_.ca_file};
}

std::string Updater::_server_path(const std::string& file) const {
  return cfg_.base_url + "/android/base" + std::to_string(BASE) + "/" + file;
}

bool Updater::_newer(const Manifest& m) const {
  int known = std::max({installed_, ready_version_, folder_.dropped_version(BASE)});
  return m.base == BASE && m.version > known && is_pack_name(m.file);
}

void Updater::_settle(UpdateStatus s, const std::string& why) {
  status_ = s;
  std::printf("[updater] %s: %s\n", status_text(s), why.c_str());
}

void Updater::_abandon() {
  request_.reset();
  if (status_ == UpdateStatus::checking || status_ == UpdateStatus::downloading) _settle(UpdateStatus::offline, "broken off");
}

Task Updater::fetch_manifest(std::optional<Manifest>& out, double timeout_sec) {
  out.reset();
  if (!enabled() || request_) co_return;
  status_ = UpdateStatus::checking;
  if (!cfg_.base_url.starts_with(HTTPS)) {
    _settle(UpdateStatus::offline, "no https update server");
    co_return;
  }
  int64_t now = cfg_.unix_time ? cfg_.unix_time() : 0;
  request_ = Http::get(_server_path("manifest.json") + "?t=" + std::to_string(now),
                       _http(timeout_sec, MAX_MANIFEST_BYTES));
  Abandon guard{this};
  co_await until([this] { return request_->done(); });
  guard.armed = false;
  auto req = std::move(request_);

  // A manifest beyond the cap is a malformed manifest, not a missing server.
  const bool too_large = req->failure() == HttpFailure::too_large;
  if (!too_large && !req->error().empty()) co_return _settle(UpdateStatus::offline, req->error());
  if (req->status() / 100 == 5) co_return _settle(UpdateStatus::offline, "server error " + std::to_string(req->status()));
  std::optional<Manifest> m;
  if (!too_large && req->status() == 200) m = read_manifest(req->body());
  const char* refused = too_large                ? "the manifest is too large"
                        : req->status() != 200   ? "no manifest"
                        : !m                     ? "not a manifest"
                        : !_newer(*m)            ? "no newer patch for this base"
                                                 : nullptr;
  if (refused) {
    co_return _settle(has_ready_update() ? UpdateStatus::ready : UpdateStatus::latest,
                      std::string(refused) + " (answer " + std::to_string(req->status()) + ")");
  }
  out = std::move(m);
}

Task Updater::download(const Manifest& m, bool& ok) {
  ok = false;
  if (!enabled() || request_) co_return;
  status_ = UpdateStatus::downloading;
  if (!cfg_.base_url.starts_with(HTTPS) || !is_pack_name(m.file) || !is_sha256_hex(m.sha256)) {
    _settle(UpdateStatus::offline, "the manifest names no pack that can be verified");
    co_return;
  }
  const std::string target = folder_.path_of(m.file);
  request_ = Http::download(_server_path(m.file), target, _http(cfg_.download_timeout_sec, cfg_.max_pack_bytes),
                            m.sha256, [](const std::string& part) { return content::can_mount(part); });
  Abandon guard{this};
  co_await until([this] { return request_->done(); });
  guard.armed = false;
  auto req = std::move(request_);

  if (!req->ok()) {
    std::string why = req->error().empty() ? "answer " + std::to_string(req->status()) : req->error();
    co_return _settle(UpdateStatus::offline, "download failed: " + why);
  }
  // Without its state file the pack would never be mounted: the folder stays as it was.
  if (!folder_.write_state({BASE, m.version, m.file, 0})) {
    user_dir::remove(target);
    co_return _settle(UpdateStatus::offline, "cannot write the patch state");
  }
  ready_version_ = m.version;
  ready_notes_ = m.notes;
  status_ = UpdateStatus::ready;
  std::printf("[updater] patch %d downloaded\n", m.version);
  ok = true;
  update_ready.emit(ready_notes_);
}

float Updater::progress() const {
  if (status_ != UpdateStatus::downloading || !request_ || request_->total() <= 0) return 0;
  double share = static_cast<double>(request_->received()) / static_cast<double>(request_->total());
  return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

Task Updater::check() {
  if (status_ == UpdateStatus::checking || status_ == UpdateStatus::downloading) co_return;
  std::optional<Manifest> m;
  co_await fetch_manifest(m, CHECK_TIMEOUT_SEC);
  if (!m) co_return;
  bool ok = false;
  co_await download(*m, ok);
}

bool Updater::restart_app(GameState* gs) {
  if (gs) {
    gs->save();
    gs->flush_saves();  // the restart may end the process at once
  }
  if (cfg_.restart && cfg_.restart()) return true;
  std::printf("[updater] the application cannot restart itself\n");
  return false;
}

}  // namespace mopli
