#include <fstream>
#include <iterator>

#include "checks.h"
#include "platform/image.h"

namespace mopli::levelcheck {

namespace fs = std::filesystem;

namespace {
Image read_picture(const fs::path& root, const std::string& name) {
  std::ifstream f(root / "assets" / "img" / (name + ".png"), std::ios::binary);
  if (!f) return {};
  return decode_image(std::string(std::istreambuf_iterator<char>(f), {}), name + ".png");
}
}  // namespace

bool ContentDir::has_picture(const std::string& name) const {
  return !name.empty() && fs::is_regular_file(root / "assets" / "img" / (name + ".png"));
}

bool ContentDir::has_sound(const std::string& name) const {
  fs::path sfx = root / "assets" / "sfx";
  return fs::is_regular_file(sfx / (name + ".wav")) || fs::is_regular_file(sfx / (name + "_0.wav"));
}

Vec2 ContentDir::picture_size(const std::string& name) const {
  Image img = read_picture(root, name);
  return {static_cast<float>(img.w), static_cast<float>(img.h)};
}

void check_assets(const LevelDesc& d, const ContentDir& content, std::vector<LevelProblem>& out) {
  auto picture = [&](const std::string& path, const std::string& name) {
    if (!name.empty() && !content.has_picture(name)) out.push_back({path, "missing picture \"" + name + "\""});
  };
  auto cloth_sound = [&](const std::string& path, const std::string& material) {
    std::string loop = "cloth_" + material + "_loop";
    if (!content.has_sound(loop)) out.push_back({path, "no sound \"" + loop + "\" for this material"});
  };
  picture("background", d.background);
  picture("owner", d.owner);
  for (const auto& z : d.zones) {
    picture("zones[" + z.id + "].icon", z.icon);
    cloth_sound("zones[" + z.id + "].material", z.material);
  }
  for (const auto& p : d.props) picture("props[" + p.id + "].tex", p.tex);
  for (const auto& l : d.layers) {
    std::string at = "layers[" + l.id + "].";
    picture(at + "tex", l.tex);
    cloth_sound(at + "material", l.material);
    if (l.residue) picture(at + "residue.tex", l.residue->tex);
  }
  for (const auto& it : d.items) {
    picture("items[" + it.id + "].tex", it.tex);
    if (!content.has_sound("pick_" + it.material))
      out.push_back({"items[" + it.id + "].material", "no sound \"pick_" + it.material + "\""});
  }
  for (const auto& c : d.collectibles) picture("collectibles[" + c.id + "]", c.id);
  for (size_t i = 0; i < d.drops.size(); ++i) picture("drop[" + d.drops[i].id + "].tex", d.drops[i].tex);
}

}  // namespace mopli::levelcheck
