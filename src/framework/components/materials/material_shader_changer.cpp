/*
 * Puts a new shader on the renderers of its hierarchy and remembers the shaders they had.
 * `Replace` fills two parallel lists, the renderers it changed and their former shaders, and
 * `Reset` walks both by index.
 */
#include "framework/components/materials/material_shader_changer.h"

#include <vector>

#include "base/members.h"
#include "framework/components/live_items.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/shader.h"

namespace kr {

void MaterialShaderChanger::Reflect(MemberTable& members) {
  members.Field<&MaterialShaderChanger::renderers>("renderers");
  members.Field<&MaterialShaderChanger::newShader>("newShader");
  members.Field<&MaterialShaderChanger::oldShaders>("oldShaders");
  members.Field<&MaterialShaderChanger::replaced_>("replaced");
}

void MaterialShaderChanger::Awake() {
  renderers = Array<Ref<Renderer>>::Of(GetComponentsInChildren<Renderer>());
}

void MaterialShaderChanger::Replace() {
  if (!renderers || renderers.length() == 0) return;
  std::vector<Ref<Renderer>> replaced = LiveItems(renderers);
  // Dropped before either list is filled, so that the indices agree: from A, one without a
  // material, and B, the lists hold A and B and their two shaders.
  std::erase_if(replaced, [](const auto& renderer) { return !renderer->sharedMaterial(); });

  oldShaders->Clear();
  replaced_ = Array<Ref<Renderer>>::Of(replaced);
  for (const Ref<Renderer>& renderer : replaced) {
    const Ref<Material> own = renderer->material();
    oldShaders->Add(own->shader());
    own->setShader(newShader);
  }
}

void MaterialShaderChanger::Reset() {
  if (!renderers || renderers.length() == 0 || !oldShaders || oldShaders->empty()) return;
  const Array<Ref<Renderer>> owners = replaced_ ? replaced_ : renderers;
  for (int i = 0; i < owners.length(); ++i) {
    const Ref<Shader> shader = oldShaders[i];
    // A renderer that has gone or lost its material is skipped but still uses up its index, so the
    // others get the right shaders.
    if (owners[i] && owners[i]->sharedMaterial()) owners[i]->material()->setShader(shader);
  }
}

}  // namespace kr
