/*
 * Builds in memory a puppet that tests can animate and draw, with no files read. Two JSON texts
 * describe the atlas and the skeleton, and NewPuppetAsset joins them to a four-pixel texture and
 * its material. Names tie the parts together: the atlas regions "flag" and "arm" are the names of
 * the attachments that show them, and each attachment names its slot.
 */
#include "platform/packages/skeletal/puppet.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr::skeletal {
namespace {

// The flag takes the whole page, and the arm reuses its pixel at (1, 1), counted from the top
// left, which is the white one.
constexpr char kAtlas[] = R"({"pages": [{"name": "page", "width": 2, "height": 2,
  "minificationFilter": "Nearest", "magnificationFilter": "Nearest", "regions": [
  {"name": "flag", "width": 2, "height": 2},
  {"name": "arm", "x": 1, "y": 1, "width": 1, "height": 1}]}]})";

// "window" shows nothing at first. The notch is an L round the flag's centre at (-2, -2) that
// leaves out x and y above -2.
constexpr char kSkeleton[] = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 3}],
  "slots": [{"name": "window", "bone": "root"},
            {"name": "flag", "bone": "root", "shows": "flag"},
            {"name": "arm", "bone": "arm", "shows": "arm", "secondColor": [1, 0, 0]}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "window", "name": "notch", "kind": "Clipping", "lastSlot": "flag",
     "points": [-4, -4, -4, 0, -2, 0, -2, -2, 0, -2, 0, -4]},
    {"slot": "flag", "name": "flag", "position": [-2, -2]},
    {"slot": "arm", "name": "arm", "kind": "Mesh", "points": [0, -0.5, 0, 0.5, 3, 0.5, 3, -0.5],
     "imagePoints": [0, 1, 0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2, 2, 3, 0],
     "weights": [{"arm": 1}, {"arm": 1}, {"arm": 1}, {"arm": 1}]}]}],
  "events": [{"name": "halfway", "intValue": 7}],
  "animations": [
    {"name": "rest", "duration": 1, "timelines": [
      {"property": "Rotation", "of": "arm", "keys": [{"value": -40}]}]},
    {"name": "raise", "timelines": [
      {"property": "Rotation", "of": "arm", "keys": [{"value": 0}, {"at": 1, "value": 90}]},
      {"property": "Events", "keys": [{"at": 0.5, "value": "halfway"}]}]}]})";

}  // namespace

Ref<SkeletonDataAsset> NewPuppetAsset() {
  const auto texture = New<Texture2D>(2, 2);
  // Rows run from the bottom up: blue and white lie below red and green.
  texture->SetPixels(std::array{Color::blue(), Color::white(), Color::red(), Color::green()});
  const auto material = New<Material>(Shader::Find("TwoColorSprite"));
  material->setMainTexture(texture);

  const auto atlas = New<FileAtlasAsset>();
  atlas->atlasFile = New<TextAsset>(kAtlas);
  atlas->materials = Array<Ref<Material>>::Of({material});
  return SkeletonDataAsset::Create(New<TextAsset>(kSkeleton), Ref<AtlasAsset>(atlas), false, 1);
}

}  // namespace kr::skeletal
