/*
 * Drives anchored rectangles, rows, columns, grids and fitted text through frames and compares
 * where they land on the screen, in pixels. A test builds elements under the fixture's 400 by 300
 * canvas, calls Step so that layout runs, then reads ScreenRectOf. What a layout group decides
 * shows after the next Step, whereas placing or flipping a rectangle directly is read back at
 * once. The y axis points up, so the topmost child of a group has the largest y.
 */
#include <cmath>

#include "platform/engine/services/screen.h"
#include "platform/engine/ui/canvas/canvas_scaler.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/engine/ui/layout/content_size_fitter.h"
#include "platform/engine/ui/layout/grid_layout_group.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/linear_layout_group.h"
#include "platform/engine/ui/ui_test.h"

namespace kr {
namespace {

class LayoutTest : public UITest {
 protected:
  Ref<LayoutElement> AddElement(const Ref<Component>& group, SizeRequest width) {
    const auto element = Add<LayoutElement>({}, group);
    element->setMinWidth(width.min);
    element->setPreferredWidth(width.preferred);
    element->setFlexibleWidth(width.flexible);
    element->setPreferredHeight(20);
    return element;
  }
};

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreen) {
  canvas->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {400, 300};
  const auto bar = AddRect({});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->setOffsetMin({10, -30});
  bar->setOffsetMax({-10, 0});
  Step();
  EXPECT_EQ(ScreenRectOf(bar), (Rect{10, 270, 380, 30}));
  // The scale follows the width here, 800 / 400 = 2, so the bar's 10 and 30 units become 20 and 60
  // pixels: y = 400 - 60 = 340 and width = 800 - 2 * 20 = 760.
  Screen::SetResolution(800, 400);
  Step();
  EXPECT_EQ(ScreenRectOf(bar), (Rect{20, 340, 760, 60}));

  bar->setPosition({400, 30, 0});
  EXPECT_EQ(ScreenRectOf(bar), (Rect{20, 0, 760, 60}));
}

TEST_F(LayoutTest, ARectangleStandsAtAnEdgeAndFlipsToTheOtherSide) {
  struct Case {
    RectEdge edge;
    Rect expected;
  };
  // The inset is 10 and the new size 50 along the edge's axis: Right gives x = 400 - 10 - 50 =
  // 340, Top gives y = 300 - 10 - 50 = 240. The other axis keeps its centred 100 units.
  for (const auto& [edge, expected] :
       {Case{RectEdge::Left, {10, 100, 50, 100}}, Case{RectEdge::Right, {340, 100, 50, 100}},
        Case{RectEdge::Top, {150, 240, 100, 50}}, Case{RectEdge::Bottom, {150, 10, 100, 50}}}) {
    SCOPED_TRACE(static_cast<int>(edge));
    const auto rect = AddRect({});
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setSizeOffset({100, 100});
    rect->setAnchoredPosition({});
    rect->PlaceFromEdge(edge, 10, 50);
    EXPECT_EQ(ScreenRectOf(rect), expected);
  }

  const auto placeAtLeft = [&] {
    const auto rect = AddRect({});
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setSizeOffset({100, 100});
    rect->setPivot({0, 0.5f});
    rect->PlaceFromEdge(RectEdge::Left, 10, 50);
    return rect;
  };
  auto rect = placeAtLeft();
  const auto inner = AddRect({}, rect);
  inner->setPivot({0, 0.5f});
  inner->PlaceFromEdge(RectEdge::Left, 5, 10);
  RectUtility::FlipLayoutOnAxis(rect, 0, /*keepPositioning=*/false, /*recursive=*/true);
  EXPECT_EQ(ScreenRectOf(rect), (Rect{340, 100, 50, 100}));
  EXPECT_EQ(ScreenRectOf(inner).x, 375);
  EXPECT_EQ(ScreenRectOf(inner).width, 10);

  rect = placeAtLeft();
  // With positioning kept, the pivot is mirrored from 0 to 1 but stays at x = 10, so the rectangle
  // now extends to the left of it, from 10 - 50 = -40.
  RectUtility::FlipLayoutOnAxis(rect, 0, /*keepPositioning=*/true, /*recursive=*/false);
  EXPECT_EQ(ScreenRectOf(rect), (Rect{-40, 100, 50, 100}));
  EXPECT_THROW(RectUtility::FlipLayoutOnAxis(rect, 2, false, false), IndexOutOfRangeException);

  rect = placeAtLeft();
  // Swapping the axes turns the inset of 10 from the left into one from the bottom. The pivot
  // becomes (0.5, 0), which puts the top right corner at (50, 50) from it.
  RectUtility::FlipLayoutAxes(rect, /*keepPositioning=*/false, /*recursive=*/false);
  EXPECT_EQ(ScreenRectOf(rect), (Rect{150, 10, 100, 50}));
  EXPECT_EQ(rect->localCorners()[2], Vector3(50, 50, 0));
}

TEST_F(LayoutTest, PointsSnapToPixelsOnlyOnAPixelPerfectScreenCanvas) {
  canvas->setScaleFactor(2);
  const auto rect = AddRect({10, 10, 20.3f, 20.3f});
  Step();
  const Vector2 point{0.2f, 0.3f};
  EXPECT_EQ(RectUtility::PixelAdjustPoint(point, rect, canvas), point);
  canvas->setPixelPerfect(true);
  const Vector2 snapped = RectUtility::PixelAdjustPoint(point, rect, canvas);
  const Vector2 pixel =
      RectUtility::WorldToScreenPoint(nullptr, rect->TransformPoint(Vector3::From(snapped)));
  EXPECT_NEAR(pixel.x, std::round(pixel.x), 1e-3f);
  EXPECT_NEAR(pixel.y, std::round(pixel.y), 1e-3f);
  EXPECT_LT(Vector2::Distance(snapped, point), 0.5f);
  const Rect adjusted = RectUtility::PixelAdjustRect(rect, canvas);
  EXPECT_NEAR(adjusted.width * 2, std::round(adjusted.width * 2), 1e-3f);

  // The left edge lies at 10 * 2 = 20 pixels, so x = 18 misses until the first padding value
  // extends that side.
  EXPECT_FALSE(RectUtility::ContainsScreenPoint(rect, {18, 30}, nullptr));
  EXPECT_TRUE(RectUtility::ContainsScreenPoint(rect, {18, 30}, nullptr, {3, 0, 0, 0}));

  canvas->setRenderMode(Canvas::RenderMode::WorldSpace);
  EXPECT_EQ(RectUtility::PixelAdjustPoint(point, rect, canvas), point);
  EXPECT_EQ(RectUtility::PixelAdjustPoint(point, rect, nullptr), point);
}

TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexibleWidths) {
  const auto row = Add<HorizontalLayoutGroup>({0, 0, 0, 50});
  row->setSpacing(10);
  const auto first = AddElement(row, {20, 60, 0});
  const auto second = AddElement(row, {40, 60, 1});
  // The spacing of 10 comes off first. At 30 the minimums hold and the row overflows. At 100 the
  // remaining 90 is halfway between the minimum sum 60 and the preferred sum 120, so both children
  // get half of their own gap: 20 + 20 and 40 + 10. At 200 the surplus of 70 goes to the second,
  // which alone is flexible.
  for (const auto [width, firstWidth, secondWidth] :
       {std::array{30.f, 20.f, 40.f}, {100, 40, 50}, {130, 60, 60}, {200, 60, 130}}) {
    row->rectTransform()->setOffsetMax({width, 50});
    Step();
    EXPECT_EQ(ScreenRectOf(first), (Rect{0, 30, firstWidth, 20}));
    EXPECT_EQ(ScreenRectOf(second), (Rect{firstWidth + 10, 30, secondWidth, 20}));
  }
}

TEST_F(LayoutTest, AGroupNoticesItsChildrenAndItsPadding) {
  const auto column = Add<VerticalLayoutGroup>({0, 0, 100, 100});
  column->setChildAlignment(Alignment::BottomRight);
  const auto first = AddElement(column, {0, 30, 0});
  const auto second = AddElement(column, {0, 40, 0});
  const auto placeOfFirst = [&] {
    Step();
    return ScreenRectOf(first);
  };
  EXPECT_EQ(placeOfFirst(), (Rect{70, 20, 30, 20}));
  // The padding is changed in place, without a setter on the group, and the next frame must still
  // pick it up.
  column->padding->right = 5;
  EXPECT_EQ(placeOfFirst(), (Rect{65, 20, 30, 20}));
  second->gameObject()->SetActive(false);
  EXPECT_EQ(placeOfFirst().y, 0);
  second->gameObject()->SetActive(true);
  EXPECT_EQ(placeOfFirst().y, 20);
  second->transform()->SetAsFirstSibling();
  EXPECT_EQ(placeOfFirst().y, 0);

  // Frames without a change must not lay the group out again, and one changed element must fire
  // the event just once.
  int rebuilds = 0;
  RectTransform::reapplyDrivenProperties() += [&](const Ref<RectTransform>&) { ++rebuilds; };
  Step(3);
  EXPECT_EQ(rebuilds, 0);
  first->setIgnoreLayout(true);
  Step();
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(ScreenRectOf(second).y, 0);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthOrItsCount) {
  const auto grid = Add<GridLayoutGroup>({0, 0, 110, 200});
  grid->setCellSize({30, 20});
  grid->setSpacing({10, 5});
  Ref<RectTransform> last;
  for (int i = 0; i < 5; ++i) last = AddRect({}, grid);
  // Three columns fit exactly, 3 * 30 + 2 * 10 = 110, so the fifth cell is second in the second
  // row: y = 200 - 20 - 5 - 20 = 155.
  Step();
  EXPECT_EQ(ScreenRectOf(last), (Rect{40, 155, 30, 20}));
  grid->setConstraint(GridLayoutGroup::Constraint::ColumnCount);
  Step();
  EXPECT_EQ(ScreenRectOf(last), (Rect{0, 130, 30, 20}));
  EXPECT_EQ(grid->preferredHeight(), 70);
  // A count of 0 acts as 1: five rows need 5 * 20 + 4 * 5 = 120.
  grid->setConstraintCount(0);
  Step();
  EXPECT_EQ(grid->preferredHeight(), 120);
}

TEST_F(LayoutTest, AGridStartsAtItsCornerAndFillsAlongItsAxis) {
  using enum GridLayoutGroup::Corner;
  const auto grid = Add<GridLayoutGroup>({0, 0, 110, 200});
  grid->setCellSize({30, 20});
  grid->setSpacing({10, 5});
  std::vector<Ref<RectTransform>> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(AddRect({}, grid));
  // The two rows stay at the top of the grid, so the lower corners start at 200 - 45 = 155 and not
  // at 0.
  for (const auto& [corner, first] :
       {std::pair{UpperLeft, Vector2(0, 180)}, std::pair{UpperRight, Vector2(80, 180)},
        std::pair{LowerLeft, Vector2(0, 155)}, std::pair{LowerRight, Vector2(80, 155)}}) {
    grid->setStartCorner(corner);
    Step();
    EXPECT_EQ(ScreenRectOf(cells[0]).min(), first) << static_cast<int>(corner);
  }
  grid->setStartCorner(UpperLeft);
  grid->setStartAxis(GridLayoutGroup::Axis::Vertical);
  Step();
  EXPECT_EQ(ScreenRectOf(cells[1]).min(), Vector2(0, 155));
  EXPECT_EQ(ScreenRectOf(cells[2]).min(), Vector2(40, 180));
}

TEST_F(LayoutTest, ARowMayRunTheOtherWay) {
  const auto row = Add<HorizontalLayoutGroup>({0, 0, 100, 50});
  const auto first = AddElement(row, {20, 20, 0});
  const auto second = AddElement(row, {30, 30, 0});
  // Reversal changes the order of placing, not the sum: the second takes 0 to 30 and the preferred
  // width stays 20 + 30 = 50.
  row->setReverseArrangement(true);
  Step();
  EXPECT_EQ(ScreenRectOf(first).x, 30);
  EXPECT_EQ(LayoutRebuilder::GetPreferredWidth(row->rectTransform()), 50);
  EXPECT_EQ(LayoutRebuilder::GetPreferredHeight(first->rectTransform()), 20);

  row->setReverseArrangement(false);
  row->setChildScalesWidth(true);
  first->transform()->setLocalScale({2, 1, 1});
  Step();
  EXPECT_EQ(ScreenRectOf(first), (Rect{0, 30, 40, 20}));
  EXPECT_EQ(ScreenRectOf(second).x, 40);
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextWithinOneFrame) {
  const auto column = Add<VerticalLayoutGroup>({0, 0, 60, 0});
  column->gameObject()->AddComponent<ContentSizeFitter>()->setVerticalFit(
      ContentSizeFitter::Fit::PreferredSize);
  const auto text = Add<Text>({}, column);
  text->setText("word");
  Step();
  const float line = ScreenRectOf(column).height;
  EXPECT_NEAR(line, 17, 1);
  // One Step has to pass the width down, wrap the words into three lines and bring the new height
  // up to the fitter, or the column would lag a frame behind its text.
  text->setText("word word word");
  Step();
  EXPECT_EQ(ScreenRectOf(column).height, 3 * line);
  column->rectTransform()->SetSizeOnAxis(0, 300);
  Step();
  EXPECT_EQ(ScreenRectOf(column).height, line);
}

}  // namespace
}  // namespace kr
