/*
 * Binds the mist component, its mask data and the overlay background for scripts. Besides plain
 * members it offers shader property ids, which IdOf looks up by name. Many functions here are
 * overloaded, so Overload picks each form by its parameter types, with short aliases for the long
 * ones. The Tween forms that run over time share one remark on what happens when a new fade
 * interrupts another. AddMistAndOverlayRows registers the three types.
 */
#include "bindings/wrap/rows.h"
#include "platform/engine/scene/game_object.h"
#include "rendering/mist/mist_component.h"
#include "rendering/overlay/overlay_background.h"

namespace kr {

namespace {

/// With a receiver it makes an instance member.
template <const char* const& Name, class... Receiver>
int IdOf(Receiver...) {
  // Name refers to a named constant, so each constant gives a separate function that can itself be
  // a template argument; a string literal is not allowed in that place. The lookup runs on every
  // call and no id is kept here.
  return Shader::PropertyToId(Name);
}

void Describe(Wrap<MistComponent>& w) {
  using Mist = MistComponent;
  w.Constructor<>();
  w.Method<&Mist::ResetMist>("ResetMist(mapDataSize, fillWithMistValue)", 2524165402);
  w.Method<&Mist::GetMistCoordByPositionWS>("GetMistCoordByPositionWS(position)", 2539042171);
  w.Method<&Mist::GetPositionWSByMistCoord>("GetPositionWSByMistCoord(coord)", 2144850976);
  // SetMist can be addressed by a position or by two integer coordinates. The parameter list
  // selects the form that takes a position.
  w.Method<Overload<const Vector3&, float>(&Mist::SetMist)>("SetMist(position, value)", 3177948984);
  // The order is X, Z, value. An int converts to float without an error, so a mixed-up order may
  // go unnoticed until the result is seen.
  w.Method<Overload<int, int, float>(&Mist::SetMist)>("SetMist(coordX, coordZ, value)", 2911220985);
  w.Method<&Mist::FlushPixels>("FlushPixels", 4267333268);
  w.Method<&Mist::SetEdgeBlurSize>("SetEdgeBlurSize(size)", 2842418362);
  w.Method<&Mist::StartFading>("StartFading", 3733743721);
  w.Method<&Mist::StopFading>("StopFading", 1938649496);
  w.AutoProperty<&Mist::enableFading>("enableFading", 1410699175, 4132977755);
  w.AutoProperty<&Mist::duration>("duration", 2272254596, 387645572);
  w.AutoProperty<&Mist::defaultBlock>("defaultBlock", 3802500184, 3523197391);
  w.Field<&Mist::instance>("instance", 892750757);
  w.Field<&Mist::edgeBlurIteration>("edgeBlurIteration");
  w.Field<&Mist::edgeBlurSize>("edgeBlurSize");
  w.Field<&Mist::blurMaterial>("blurMaterial");
  // IdOf ignores the receiver, so these two ids do not depend on the instance they are read from.
  // The parameter is there to shape the row, not to supply data.
  w.ReadOnlyField<&IdOf<MistBlur::kPixDistMulAddName, MistComponent&>>(
      "BlurMaterialPixDistMulAddPropertyId");
  w.ReadOnlyField<&IdOf<MistBlur::kMainTexName, MistComponent&>>("BlurMaterialMainTexPropertyId");
  // An empty Receiver pack leaves a function without parameters, so these two are read from the
  // type and need no MistComponent instance.
  w.ReadOnlyField<&IdOf<Mist::kMaskTextureName>>("GLOBAL_MIST_MASK_TEX_ID");
  w.ReadOnlyField<&IdOf<Mist::kMaskSizeName>>("GLOBAL_MIST_MASK_SIZE_INFO_ID");
}

void Describe(Wrap<MistMaskData>& w) {
  // No constructor row is added for this type, unlike for MistComponent; its description consists
  // of fields alone.
  w.Field<&MistMaskData::mapSizeX>("mapSizeX");
  w.Field<&MistMaskData::mapSizeZ>("mapSizeZ");
  w.Field<&MistMaskData::mapOffsetX>("mapOffsetX");
  w.Field<&MistMaskData::mapOffsetZ>("mapOffsetZ");
  w.Field<&MistMaskData::mapSizeScaleX>("mapSizeScaleX");
  w.Field<&MistMaskData::mapSizeScaleZ>("mapSizeScaleZ");
}

/// What a fade does to the one that it interrupts; the same for every form that fades.
constexpr std::string_view kInterruptedFade =
    "With compele, which is true where a form leaves it out, a fade that is still running first "
    "jumps to its end value, and completeCallback hears (active, false). That fade's own callback "
    "is never called, and nothing else of its end is done: the renderers of a fade-out cut short "
    "stay lifted until a later fade-out releases them or Deregister(true) is called.";

void Describe(Wrap<OverlayBackground>& w) {
  using Overlay = OverlayBackground;
  using Hierarchy = const Ref<GameObject>&;
  using Many = const ListRef<Ref<Renderer>>&;
  using One = const Ref<Renderer>&;
  using Done = const Overlay::FadeCallback&;
  // Register accepts a game object, a list of renderers or one renderer, and Deregister has the
  // same three forms. Keep the two sets in step when a form is added.
  w.Static<Overload<Hierarchy>(&Overlay::Register)>("Register(gameObject)", 271891226);
  w.Static<Overload<Many>(&Overlay::Register)>("Register(renderers)", 4036306825);
  w.Static<Overload<One>(&Overlay::Register)>("Register(renderer)", 141799980);
  w.Static<&Overlay::ReRegister>("ReRegister", 3998057809);
  w.Static<Overload<Hierarchy>(&Overlay::Deregister)>("Deregister(gameObject)", 1026199750);
  w.Static<Overload<Many>(&Overlay::Deregister)>("Deregister(renderers)", 1629792172);
  w.Static<Overload<One>(&Overlay::Deregister)>("Deregister(renderer)", 2049887278);
  // The bool keeps this form apart from the three that name what to release. As the remark on
  // fades says, passing true also releases renderers that an interrupted fade-out left lifted.
  w.Static<Overload<bool>(&Overlay::Deregister)>("Deregister(clear)", 1973476200);
  // This form has no duration and no callback, so it goes without the remark on fades. Its label
  // puts clearDepth before active, while the longer forms put active first. Both are bool, so a
  // swapped pair still compiles.
  w.Static<Overload<float, bool, bool>(&Overlay::Tween)>("Tween(intensity, clearDepth, active)",
                                                         2378137912);
  // Attaches the shared text to the member that was just added, so the four forms with a duration
  // explain interruption in the same words.
  const auto fading = [](BoundMember& member) { member.Remarks(kInterruptedFade); };
  // compele is left out and therefore counts as true. If a fade towards 0.8 stands at 0.3 when
  // this is called, the intensity first jumps to 0.8 and completeCallback hears (active, false).
  fading(w.Static<Overload<float, float, bool, bool, Done>(&Overlay::Tween)>(
      "Tween(target, during, active, clearDepth, completeCallback)", 1515114220));
  fading(w.Static<Overload<float, float, bool, bool, bool, Done>(&Overlay::Tween)>(
      "Tween(target, during, active, clearDepth, compele, completeCallback)", 2152533577));
  // Adds deregister after compele, which makes four bools in a row. The count matters in the
  // Overload list: with three bools it would select the form above.
  fading(w.Static<Overload<float, float, bool, bool, bool, bool, Done>(&Overlay::Tween)>(
      "Tween(target, during, active, clearDepth, compele, deregister, completeCallback)",
      3031554875));
  // The additional start value comes first and pushes target from first to second place, so a call
  // cannot be turned into this form by appending an argument.
  fading(w.Static<Overload<float, float, float, bool, bool, bool, bool, Done>(&Overlay::Tween)>(
      "Tween(start, target, during, active, clearDepth, compele, deregister, completeCallback)",
      3679751068));
  // Two accessors make this property readable and assignable, as with Intensity below. Layer has a
  // getter alone, and its script name differs from the C++ name overlayBackgroundMask.
  w.Property<&Overlay::overrideMaterial, &Overlay::setOverrideMaterial>("OverrideMaterial",
                                                                        1035920557, 3906746947);
  w.Property<&Overlay::intensity, &Overlay::setIntensity>("Intensity", 2389149502, 4042814951);
  w.Property<&Overlay::overlayBackgroundMask>("Layer", 2310465090);
  w.ReadOnlyField<&IdOf<Overlay::kIntensityPropertyName>>("IntensityPropertyId");
}

}  // namespace

void AddMistAndOverlayRows(Rows& rows) {
  rows.Add<MistComponent>(Describe);
  rows.Add<MistMaskData>(Describe);
  rows.Add<OverlayBackground>(Describe);
}

}  // namespace kr
