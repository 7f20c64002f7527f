/*
 * Turns a text list of tile coordinates into world positions and can set a visible marker on each.
 * `ReadFreePlaces` parses and converts the list, and its result can go straight to `Mark`.
 */
#include "rendering/mist/mist_preview.h"

#include <cstdio>
#include <sstream>

#include "framework/core/util/text_parsing.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/services/files.h"

namespace kr {

std::vector<Vector3> MistPreview::ReadFreePlaces(std::string_view directory) {
  // Trailing slashes of either kind are cut first, so "maps/" and "maps" both lead to
  // "maps/frees.txt".
  const std::string folder(directory.substr(0, directory.find_last_not_of("/\\") + 1));
  std::istringstream lines(Files::Read(folder + "/frees.txt"));
  const Quaternion eighthTurn = Quaternion::Euler(0, 45, 0);

  std::vector<Vector3> places;
  for (std::string line; std::getline(lines, line);) {
    const std::string pair(Trim(line, " \t\r()"));
    int a = 0;
    int b = 0;
    // Reading at most nine digits for each number keeps both within an int.
    if (std::sscanf(pair.c_str(), "%9d ,%9d", &a, &b) != 2) continue;
    // A step in `a` or `b` is half a unit, and z falls as `b` grows: (10, 20) gives x = 5 - 35 +
    // 0.5 = -29.5 and z = 45 - 10 - 0.5 = 34.5, before the turn by 45 degrees about the vertical
    // axis.
    places.push_back(eighthTurn * Vector3{0.5f * a - 35 + 0.5f, 0, 45 - 0.5f * b - 0.5f});
  }
  return places;
}

Ref<GameObject> MistPreview::Mark(const std::vector<Vector3>& places) {
  const Ref<GameObject> markers = GameObject::Create("MistMarkers");
  const Ref<Mesh> quad = Mesh::CreateQuad();
  for (const Vector3& place : places) {
    const Ref<GameObject> marker = GameObject::Create("Marker");
    marker->AddComponent<MeshFilter>()->setSharedMesh(quad);
    marker->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Shared("Unlit"));

    const Ref<Transform> transform = marker->transform();
    transform->SetParent(markers->transform());
    transform->SetPositionAndRotation(place + Vector3{0, 0.1f, 0}, Quaternion::Euler(90, 0, 0));
    transform->setLocalScale(Vector3::one() * 0.5f);
  }
  return markers;
}

}  // namespace kr
