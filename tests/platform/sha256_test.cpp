#include "platform/sha256.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace mopli;

namespace {
const std::string MILLION_A(1000000, 'a');
struct Vector {
  std::string bytes;
  const char* hex;
};
const Vector VECTORS[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {MILLION_A, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};
}  // namespace

TEST(Sha256, KnownVectorsWholeAndInPieces) {
  for (const auto& v : VECTORS) {
    EXPECT_EQ(sha256_hex(v.bytes), v.hex) << v.bytes.size() << " bytes";
    Sha256 h;
    for (size_t i = 0; i < v.bytes.size(); i += 4093) h.update(std::string_view(v.bytes).substr(i, 4093));
    EXPECT_EQ(h.hex_digest(), v.hex);
    h.update("abc");  // the hasher starts over after a digest
    EXPECT_EQ(h.hex_digest(), VECTORS[1].hex);
  }
}

TEST(Sha256, FileDigestOrEmptyWhenUnreadable) {
  fs::path dir = fs::temp_directory_path() / "mopli_sha256_test";
  fs::create_directories(dir);
  fs::path file = dir / "pack.zip";
  std::ofstream(file, std::ios::binary) << MILLION_A;
  EXPECT_EQ(sha256_file(file.string()), VECTORS[3].hex);
  EXPECT_EQ(sha256_file((dir / "missing.zip").string()), "");
  EXPECT_EQ(sha256_file(dir.string()), "");  // a folder opens but cannot be read
  fs::remove_all(dir);
}
