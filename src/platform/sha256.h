#pragma once
// SHA-256 digests as lower-case hexadecimal text (64 characters), the form the update
// manifest uses to name the content pack it lists.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace mopli {

// A digest fed piece by piece, for bytes that arrive over time (a download).
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void update(const void* data, size_t size);
  void update(std::string_view bytes) { update(bytes.data(), bytes.size()); }
  // The digest of everything fed so far; the hasher starts over afterwards.
  std::string hex_digest();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::string sha256_hex(std::string_view bytes);
// The digest of a file on disk; an empty text when it cannot be read.
std::string sha256_file(const std::string& path);

}  // namespace mopli
