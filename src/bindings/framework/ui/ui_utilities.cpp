#include "bindings/wrap/rows.h"
#include "framework/components/ui/ui_extension.h"
#include "framework/components/ui/ui_follow_target.h"
#include "framework/components/ui/ui_math.h"
#include "framework/components/ui/web_view_component.h"

namespace kr {

namespace {

void Describe(Wrap<UIFollowTarget>& w) {
  w.Constructor<>();
  w.Static<&UIFollowTarget::ConfigureCamera>("ConfigureCamera(uiCamera, mainCamera)", 969947307);
  w.Method<&UIFollowTarget::ForceUpdate>("ForceUpdate", 4100262158);
  w.Method<&UIFollowTarget::SetVisible>("SetVisible(visible)", 328665698);
  w.Property<&UIFollowTarget::offsetWorldValue, &UIFollowTarget::setOffsetWorldValue>(
      "offsetWorldValue", 4189505129, 2639970789);
  w.AutoProperty<&UIFollowTarget::offsetUIValue>("offsetUIValue", 1974493414, 3139831315);
  w.Property<&UIFollowTarget::visible>("visible", 3700918265);
  w.Field<&UIFollowTarget::target>("target");
  w.Field<&UIFollowTarget::gameCamera>("gameCamera");
  w.Field<&UIFollowTarget::uiCamera>("uiCamera");
  w.Field<&UIFollowTarget::disableIfInvisible>("disableIfInvisible");
  w.Field<&UIFollowTarget::scaleFollowCameraHeight>("scaleFollowCameraHeight");
  w.Field<&UIFollowTarget::standardCameraHeightOnScale>("standardCameraHeightOnScale");
  w.Field<&UIFollowTarget::offsetX>("offsetX");
  w.Field<&UIFollowTarget::offsetY>("offsetY");
}

void Describe(Wrap<UIExtension>& w) {
  w.Extension<&UIExtension::AutoAnchor>("AutoAnchor(rect)", 1869117527);
  w.Extension<&UIExtension::SetAlpha>("SetAlpha(graphic, alpha)", 3628685598);
  w.Extension<&UIExtension::PivotAlignWithSprite>("PivotAlignWithSprite(image)", 2271783665);
}

void Describe(Wrap<UIMath>& w) {
  w.Static<&UIMath::Lerp>("Lerp(from, to, factor)", 135979036);
  w.Static<&UIMath::ClampIndex>("ClampIndex(value, max)", 1849262994);
  w.Static<&UIMath::RepeatIndex>("RepeatIndex(value, max)", 1912139520);
  w.Static<&UIMath::WrapAngle>("WrapAngle(angle)", 1113554596);
  w.Static<&UIMath::Wrap01>("Wrap01(value)", 3363625879);
  w.Static<&UIMath::HexToDecimal>("HexToDecimal(digit)", 1940849827);
  w.Static<&UIMath::DecimalToHexChar>("DecimalToHexChar(number)", 625111985);
  w.Static<&UIMath::DecimalToHex8>("DecimalToHex8(number)", 3648581235);
  w.Static<&UIMath::DecimalToHex24>("DecimalToHex24(number)", 2217691754);
  w.Static<&UIMath::DecimalToHex32>("DecimalToHex32(number)", 3379483420);
  w.Static<&UIMath::ColorToInt>("ColorToInt(color)", 2956222288);
  w.Static<&UIMath::IntToColor>("IntToColor(value)", 2199954844);
  w.Static<&UIMath::IntToBinary>("IntToBinary(value, bits)", 3564274171);
  w.Static<&UIMath::HexToColor>("HexToColor(value)", 2253287605);
  w.Static<&UIMath::ConvertToTexCoords>("ConvertToTexCoords(rect, width, height)", 4060459767);
  w.Static<&UIMath::ConvertToPixels>("ConvertToPixels(rect, width, height, round)", 2972968055);
  w.Static<Overload<Rect>(&UIMath::MakePixelPerfect)>("MakePixelPerfect(rect)", 1476924342);
  w.Static<Overload<Rect, int, int>(&UIMath::MakePixelPerfect)>(
      "MakePixelPerfect(rect, width, height)", 3013418745);
  w.Static<&UIMath::ConstrainRect>("ConstrainRect(minRect, maxRect, minArea, maxArea)", 2991865388);
  w.Static<Overload<Vector3&, float, float>(&UIMath::SpringDampen)>(
      "SpringDampen(velocity, strength, deltaTime)", 1356259339);
  w.Static<Overload<Vector2&, float, float>(&UIMath::SpringDampen)>(
      "SpringDampen(velocity, strength, deltaTime)", 2454768984);
  w.Static<Overload<float, float>(&UIMath::SpringLerp)>("SpringLerp(strength, deltaTime)",
                                                        1062909448);
  w.Static<Overload<float, float, float, float>(&UIMath::SpringLerp)>(
      "SpringLerp(from, to, strength, deltaTime)", 1397670237);
  w.Static<Overload<Vector2, Vector2, float, float>(&UIMath::SpringLerp)>(
      "SpringLerp(from, to, strength, deltaTime)", 1298517699);
  w.Static<Overload<Vector3, Vector3, float, float>(&UIMath::SpringLerp)>(
      "SpringLerp(from, to, strength, deltaTime)", 2136000302);
  w.Static<Overload<Quaternion, Quaternion, float, float>(&UIMath::SpringLerp)>(
      "SpringLerp(from, to, strength, deltaTime)", 1122995439);
  w.Static<&UIMath::RotateTowards>("RotateTowards(from, to, maxAngle)", 752760486);
  w.Static<Overload<const Array<Vector2>&, Vector2>(&UIMath::DistanceToRectangle)>(
      "DistanceToRectangle(screenPoints, position)", 2919603693);
  w.Static<Overload<const Array<Vector3>&, Vector2, const Ref<Camera>&>(
      &UIMath::DistanceToRectangle)>("DistanceToRectangle(worldPoints, position, camera)",
                                     223140557);
  w.Static<&UIMath::AdjustByDPI>("AdjustByDPI(height)", 122579876);
  w.Static<&UIMath::ScreenToPixels>("ScreenToPixels(position, relativeTo, camera)", 3386416515);
  w.Static<&UIMath::ScreenToParentPixels>("ScreenToParentPixels(position, relativeTo, camera)",
                                          2379902479);
  w.Static<&UIMath::WorldToLocalPoint>(
      "WorldToLocalPoint(worldPosition, worldCamera, uiCamera, relativeTo)", 1166273928);
  w.Static<&UIMath::OverlayPosition>(
      "OverlayPosition(transform, worldPosition, worldCamera, uiCamera)", 3835111831);
  w.Static<&UIMath::BOUNDS>("BOUNDS(model)", 3528333296);
  w.Static<&UIMath::CENTER>("CENTER(model)", 2994162873);
}

void Describe(Wrap<WebViewComponent>& w) {
  w.Constructor<>();
  w.Method<&WebViewComponent::CreateView>("CreateView(url)", 355003787);
  w.Method<&WebViewComponent::DisposeView>("DisposeView", 3733042657);
  w.Field<&WebViewComponent::Url>("Url");
}

}  // namespace

void AddUIUtilityRows(Rows& rows) {
  rows.Add<UIFollowTarget>(Describe);
  rows.Add<UIExtension>(Describe);
  rows.Add<UIMath>(Describe);
  rows.Add<WebViewComponent>(Describe);
}

}  // namespace kr
