#pragma once
// Updater: content patches without a new build. A long-lived object of the run, made by main
// before any content is read: on creation it mounts the current patch of the patch folder.
// It asks the update server (HTTPS only, certificates and host names verified) whether a newer
// patch exists for this build's content base, downloads it into the patch folder, verifies
// its SHA-256 digest and that it opens as a pack; the next start mounts it. A patch with which
// two starts in a row do not reach the hub is dropped, and its version is not fetched again.
//
// Server paths after the base URL: "/android/base<B>/manifest.json?t=<unix time>" and
// "/android/base<B>/<file>". The waiting operations are routines: the caller awaits them
// (co_await updater.fetch_manifest(m)), and the screens keep drawing meanwhile.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"
#include "platform/signal.h"
#include "platform/switches.h"
#include "platform/task.h"
#include "startup/patch_folder.h"
#include "startup/patch_format.h"

namespace mopli {

class GameState;

enum class UpdateStatus {
  none,         // no check yet in this run
  checking,     // a manifest request is under way, or a newer patch waits to be downloaded
  downloading,  // a content pack is downloading
  ready,        // a patch was downloaded in this run and waits for the next start
  latest,       // the server has nothing newer
  offline,      // the server was unreachable, or a download failed
};
// "", "checking", "downloading", "ready", "latest", "offline".
const char* status_text(UpdateStatus s);

struct UpdaterConfig {
  std::string base_url;   // "https://host/path", no trailing slash; empty: no server
  std::string ca_file;    // authorities trusted instead of the system's store (tests only)
  std::string patch_dir;  // the patch folder
  bool enabled = true;    // false: no requests at all (mounting still happens)
  int64_t max_pack_bytes = 256 << 20;  // a larger pack is refused before it is written
  double download_timeout_sec = 120;
  std::function<int64_t()> unix_time;  // for the manifest's query key
  std::function<bool()> restart;       // starts the application anew; false when it cannot
};

// The configuration of this run: the build's update server (CMake MOPLI_UPDATE_URL), the
// patch folder of the per-user data folder, and updates disabled by "--no-update" and test
// runs. MOPLI_TEST_UPDATE_URL and MOPLI_TEST_CA (a PEM file) replace the server and the trust
// store for tests, and only for an https address on this machine (127.0.0.1, ::1, localhost).
UpdaterConfig updater_config(const Switches& sw);

class Updater : public Lifetime {
 public:
  static constexpr int BASE = 2;  // the content base of this build
  static constexpr double START_TIMEOUT_SEC = 4, DEFAULT_TIMEOUT_SEC = 5, CHECK_TIMEOUT_SEC = 8;
  static constexpr int64_t MAX_MANIFEST_BYTES = 64 << 10;
  static constexpr int MAX_REDIRECTS = 3;

  // Mounts the current patch (see PatchFolder::mount_current).
  explicit Updater(UpdaterConfig cfg);
  // Unmounts the pack it mounted.
  ~Updater();
  Updater(const Updater&) = delete;
  Updater& operator=(const Updater&) = delete;

  bool enabled() const { return cfg_.enabled; }
  // The start has reached the hub: the mounted patch is proven ("boot_tries" back to 0).
  void boot_ok();
  // "<base>.<installed>", such as "2.0" without a patch.
  std::string version_label() const;

  // The waiting operations do nothing (status kept) while another request of this updater
  // runs.
  //
  // The manifest of a newer patch into `out`, or nothing: when not enabled (status kept),
  // when the server is unreachable, times out or answers 5xx ("offline"), and when the answer
  // is not a manifest of a newer patch for this base with a pack name ("latest", or "ready"
  // when a downloaded patch waits). Status stays "checking" with a manifest.
  Task fetch_manifest(std::optional<Manifest>& out, double timeout_sec = DEFAULT_TIMEOUT_SEC);
  // Downloads and verifies m's pack; `ok` tells whether it is in the patch folder, with the
  // state file naming it for the next start. A failure leaves the folder as it was.
  Task download(const Manifest& m, bool& ok);
  // The received share of the running download, 0..1; 0 when none runs or its size is unknown.
  float progress() const;
  // A full check, manifest then download, for the hub: nothing while a check runs. Start it on
  // the tree without an owner, so that leaving a screen does not break it off.
  Task check();

  bool has_ready_update() const { return ready_version_ > installed_; }
  // Saves the game state (when there is one) and asks for the application to start anew;
  // false when it cannot restart itself.
  bool restart_app(GameState* gs);

  UpdateStatus status() const { return status_; }
  int installed() const { return installed_; }
  int ready_version() const { return ready_version_; }
  const std::string& ready_notes() const { return ready_notes_; }
  const MountResult& mounted() const { return mounted_; }

  // The time of the hub's last check in milliseconds of the run; the hub keeps it here.
  std::optional<double> last_check_ms;
  // A patch has just been downloaded and verified; carries its notes.
  Signal<std::string> update_ready;

 private:
  struct Abandon;
  HttpOptions _http(double timeout_sec, int64_t max_bytes) const;
  std::string _server_path(const std::string& file) const;
  bool _newer(const Manifest& m) const;
  void _settle(UpdateStatus s, const std::string& why);
  void _abandon();

  UpdaterConfig cfg_;
  PatchFolder folder_;
  MountResult mounted_;
  int installed_ = 0;
  int ready_version_ = 0;
  std::string ready_notes_;
  UpdateStatus status_ = UpdateStatus::none;
  std::unique_ptr<HttpRequest> request_;
};

}  // namespace mopli
