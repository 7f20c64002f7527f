/*
 * Tests UI components by what they draw, by what survives copying and by how they follow, load or
 * end over a number of frames. Drawing cases step a frame and then read pixels or the vertices
 * handed to the canvas. Copying cases set fields to values other than their defaults, instantiate
 * the component and see which values arrive. The follower cases pair a world camera with a UI
 * camera and move the target, then look at the follower's place and at whether its child is
 * active.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/components/ui/image_animation.h"
#include "framework/components/ui/loading_component.h"
#include "framework/components/ui/ogui_draw_line.h"
#include "framework/components/ui/property_labels.h"
#include "framework/components/ui/sliced_filled_image.h"
#include "framework/components/ui/ui_follow_target.h"
#include "framework/components/ui/view_skins.h"
#include "framework/components/ui/web_view_component.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/ui/ui_test.h"

namespace kr {
namespace {

using UIComponentsTest = UITest;

/// Eight texels square: a red border of two around a green centre.
Ref<Sprite> FramedSprite() {
  const auto texture = New<Texture2D>(8, 8);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y)
      texture->SetPixel(x, y, x < 2 || x > 5 || y < 2 || y > 5 ? Color::red() : Color::green());
  }
  // Keeps neighbouring texels from blending, so that pixels near a border can be compared with an
  // exact colour.
  texture->setFilterMode(FilterMode::Point);
  texture->Apply();
  return Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 10, {2, 2, 2, 2});
}

TEST_F(UIComponentsTest, ALineHasRoundEndsWhateverItsPointCount) {
  const auto graphic = Add<OGUIDrawLine>({0, 0, 400, 300});
  const auto line = New<DrawLineData>();
  // Points count from the middle of the 400 by 300 graphic, so the line runs from pixel x = 100 to
  // x = 300 at y = 150.
  line->UpdateFrom({-100, 0}, Color::red());
  line->UpdateFrom({100, 0}, Color::red());
  // A null line has to be passed over without keeping the next one from being drawn.
  graphic->AddPointer(nullptr);
  graphic->AddPointer(line);
  Step();
  EXPECT_EQ(PixelAt(200, 175), Color::red());
  // This pixel and the next are 25 beyond the ends of the line, so only the caps can colour them.
  // The last one checked is 27 beyond and 27 aside, about 38 from the end, where a square cap
  // could reach but the round one does not.
  EXPECT_EQ(PixelAt(75, 150), Color::red());
  EXPECT_EQ(PixelAt(325, 150), Color::red());
  EXPECT_NE(PixelAt(73, 177), Color::red());

  // The body has 4 vertices and each of the two caps 3 a slice, so 4 slices make 4 + 2 * 3 * 4 =
  // 28. Counts of zero or less still give one slice, and large ones stop at 180.
  for (const auto& [points, slices] : {std::pair{3, 4}, {6, 8}, {0, 1}, {-5, 1}, {999, 180}}) {
    graphic->headPointCount = points;
    graphic->ReDraw();
    Step();
    EXPECT_EQ(graphic->canvasRenderer()->vertices().size(), 4 + 2 * 3 * slices) << points;
  }
}

TEST_F(UIComponentsTest, ASlicedImageKeepsItsBorderAsItFills) {
  const auto image = Add<SlicedFilledImage>({0, 0, 200, 100});
  image->setSprite(FramedSprite());
  image->setFillAmount(0.5f);
  Step();
  // Half of 200 is filled, up to x = 100. The border stays 20 wide, red at 15 and green at 25,
  // instead of shrinking with the fill, and the edge at y = 85 is still red close to the cut.
  EXPECT_EQ(PixelAt(15, 50), Color::red());
  EXPECT_EQ(PixelAt(25, 50), Color::green());
  EXPECT_EQ(PixelAt(95, 85), Color::red());
  EXPECT_NE(PixelAt(105, 50), Color::green());

  image->alphaHitTestMinimumThreshold = 0.5f;
  // The hit test goes by the filled part: x = 50 lies in it and x = 150 does not, though both are
  // inside the rectangle.
  EXPECT_TRUE(image->IsRaycastLocationValid({50, 50}, nullptr));
  EXPECT_FALSE(image->IsRaycastLocationValid({150, 50}, nullptr));

  image->setFillDirection(SlicedFilledImage::FillDirection::Down);
  Step();
  // The cut now runs across at y = 50, with the part above it filled. At x = 150 nothing was drawn
  // before the change of direction.
  EXPECT_EQ(PixelAt(150, 55), Color::green());
  EXPECT_NE(PixelAt(150, 45), Color::green());
}

TEST_F(UIComponentsTest, OnAPixelPerfectCanvasASlicedImageCutsItsPixelRectangle) {
  canvas->setPixelPerfect(true);
  const auto image = Add<SlicedFilledImage>({10.4f, 20.3f, 100.2f, 50.6f});
  image->setSprite(FramedSprite());
  Step();
  const Rect plain = image->rect();
  const Rect drawing = image->GetPixelAdjustedRect();
  // If rounding to pixels left the size alone, both rectangles would give the same cuts and the
  // checks below would prove nothing.
  ASSERT_NE(drawing.size(), plain.size());

  // The sprite's borders of two texels, at ten a unit, are twenty units across in the plain rect.
  for (int axis = 0; axis < 2; ++axis) {
    // A set keeps each coordinate once, compared exactly. Vertices on the same cut must therefore
    // have the very same value, or there would be more than the two edges and two inner cuts.
    std::set<float> cuts;
    for (const UIVertex& vertex : image->canvasRenderer()->vertices())
      cuts.insert(vertex.position[axis]);
    const float start = drawing.min()[axis];
    const float end = drawing.max()[axis];
    // The border is stretched with the rectangle: if 100.2 became 101, the 20 would become about
    // 20.16.
    const float border = 20 * drawing.size()[axis] / plain.size()[axis];
    EXPECT_THAT(cuts,
                testing::ElementsAre(testing::FloatEq(start), testing::FloatEq(start + border),
                                     testing::FloatEq(end - border), testing::FloatEq(end)))
        << axis;
  }
}

TEST_F(UIComponentsTest, AnAnimationShowsEachSpriteAndThenDestroysItsObject) {
  const auto image = Add<Image>({});
  const auto animation = image->gameObject()->AddComponent<ImageAnimation>();
  animation->sprites = Array<Ref<Sprite>>::Of({FramedSprite(), FramedSprite()});
  animation->destroyOnEnd = true;
  // The eleventh frame has the first sprite and the twelfth destroys the whole object, so the
  // image goes along with the animation.
  Step(11);
  EXPECT_EQ(image->sprite(), animation->sprites[0]);
  Step();
  EXPECT_FALSE(image);
}

TEST_F(UIComponentsTest, ACopyOfASkinLeavesOutWhatScriptsNotedOnIt) {
  const auto skin = Add<ScriptViewSkin>({});
  skin->messageDisabled = true;
  skin->exportId = "shop";
  skin->exportPath = "UI/Shop";
  skin->exportType = ScriptViewSkin::ExportType::Popup;
  skin->singlePropList = New<List<Ref<ScriptViewSkin::SkinSingleProperty>>>();
  skin->singlePropList->Add(New<ScriptViewSkin::SkinSingleProperty>());
  skin->singlePropList[0]->propName = "self";
  // A reference to the skin itself, which in the copy has to point to the copy and not back to the
  // original.
  skin->singlePropList[0]->propVal = skin;
  skin->singlePropList[0]->generateScript = false;

  // A copy, like a skin read from its scene, has only what the list of stored fields names.
  const auto copy = Cast<ScriptViewSkin>(EngineObject::Instantiate(skin));
  EXPECT_EQ(copy->GetSingleProperty("self"), copy);
  EXPECT_FALSE(copy->messageDisabled);
  EXPECT_TRUE(copy->exportId.isNull());
  EXPECT_TRUE(copy->exportPath.isNull());
  EXPECT_EQ(copy->exportType, ScriptViewSkin::ExportType::Normal);
  // The entry was set to false above, so true shows that the copy has an entry of its own, holding
  // the default for what is not stored.
  EXPECT_TRUE(copy->singlePropList[0]->generateScript);
}

TEST_F(UIComponentsTest, ACopyOfALoadingScreenOrAScaledLabelLeavesOutWhatIsNotStored) {
  const auto loading = Add<LoadingComponent>({});
  loading->pguiWidth = 300;
  const auto label = Add<ScaledLabelSpriteComponent>({});
  label->mute = true;
  // This field is stored, unlike the one before it, so the case shows both outcomes on one
  // component.
  label->clickAudioId = "tap";

  EXPECT_EQ(Cast<LoadingComponent>(EngineObject::Instantiate(loading))->pguiWidth, 0);
  const auto copy = Cast<ScaledLabelSpriteComponent>(EngineObject::Instantiate(label));
  EXPECT_FALSE(copy->mute);
  EXPECT_EQ(copy->clickAudioId, "tap");
}

TEST_F(UIComponentsTest, AFollowerKeepsOverItsTargetAndHidesWhenThatLeaves) {
  const auto world = GameObject::Create()->AddComponent<Camera>();
  const auto ui = GameObject::Create("UICamera")->AddComponent<Camera>();
  world->orthographic = ui->orthographic = true;
  world->orthographicSize = 1.5f;
  ui->orthographicSize = 150;
  UIFollowTarget::ConfigureCamera(nullptr, world);

  const auto follower = GameObject::Create()->AddComponent<UIFollowTarget>();
  // The follower switches its child and not its own object, so a child is needed to see it hide.
  const auto content = GameObject::Create();
  content->transform()->SetParent(follower->transform());
  follower->target = GameObject::Create()->transform();
  follower->target->setPosition({0.107f, -0.032f, 5});
  follower->offsetX = 2;
  follower->offsetY = 5;
  follower->scaleFollowCameraHeight = true;
  Step();
  // The UI camera's view is 150 / 1.5 = 100 times as high, so the target is at 10.7 and -3.2. With
  // the offsets that is 12.7 and 1.8, of which the whole parts are kept.
  EXPECT_EQ(follower->transform()->localPosition(), (Vector3{12, 1, 0}));
  EXPECT_EQ(follower->transform()->localScale(), Vector3::one());
  EXPECT_TRUE(content->activeSelf());

  // Moves the followed point to x = 3.107, outside the world camera's view.
  follower->setOffsetWorldValue({3, 0, 0});
  Step();
  EXPECT_FALSE(content->activeSelf());
}

TEST_F(UIComponentsTest, AFollowerShowsOnlyWhatItsCameraSeesUnlessToldToFollowEverywhere) {
  // The world camera shows x from -2 to 2 and y from -1.5 to 1.5; the UI camera sits at x = 100.
  const auto world = GameObject::Create()->AddComponent<Camera>();
  const auto ui = GameObject::Create()->AddComponent<Camera>();
  world->orthographic = ui->orthographic = true;
  world->orthographicSize = 1.5f;
  ui->orthographicSize = 150;
  ui->transform()->setPosition({100, 0, 0});

  const auto follower = GameObject::Create()->AddComponent<UIFollowTarget>();
  follower->gameCamera = world;
  follower->uiCamera = ui;
  const auto content = GameObject::Create();
  content->transform()->SetParent(follower->transform());
  follower->target = GameObject::Create()->transform();
  struct Case {
    Vector3 place;
    bool everywhere;
    bool shown;
  };
  // The edges of the view count as outside: x = 2 and y = 1.5 are hidden while x = 1.9 is shown.
  // The row that follows everywhere has to be last, because the position it leaves is checked
  // after the loop.
  for (const Case& step : {Case{{0, 0, 5}, false, true},
                           {{2, 0, 5}, false, false},
                           {{1.9f, 0, 5}, false, true},
                           {{0, 1.5f, 5}, false, false},
                           {{0, 0, -5}, false, true},  // Behind, but the camera is orthographic.
                           {{8, -6, 5}, true, true}}) {
    follower->target->setPosition(step.place);
    follower->disableIfInvisible = !step.everywhere;
    Step();
    EXPECT_EQ(content->activeSelf(), step.shown) << step.place.x << ", " << step.place.y;
    EXPECT_EQ(follower->visible(), step.shown);
  }
  // Far off the screen, it still follows: the UI camera's view is a hundred times wider.
  EXPECT_EQ(follower->transform()->position(), (Vector3{900, -600, 0}));

  world->orthographic = false;
  follower->target->setPosition({0, 0, -5});
  // A perspective camera cannot show a point behind it, so the follower hides although following
  // everywhere is still on from the last row.
  Step();
  EXPECT_FALSE(content->activeSelf());
}

TEST_F(UIComponentsTest, AFollowerScalesWithTheCameraHeightAndWarnsOfLooseChildren) {
  const auto world = GameObject::Create()->AddComponent<Camera>();
  world->transform()->setPosition({0, 50, -10});
  world->orthographic = true;
  const auto follower = GameObject::Create()->AddComponent<UIFollowTarget>();
  follower->transform()->setLocalScale({2, 2, 2});
  follower->gameCamera = follower->uiCamera = world;
  follower->scaleFollowCameraHeight = true;
  follower->target = GameObject::Create()->transform();
  follower->target->setPosition({0, 50, 0});
  // Two direct children, where the follower wants a single one to switch, are what brings on the
  // warning counted below.
  for (int i = 0; i < 2; ++i) GameObject::Create()->transform()->SetParent(follower->transform());
  Step(3);
  EXPECT_EQ(follower->transform()->localScale(), Vector3::one());
  // Hidden at the start and shown at the first placement; not again while nothing changes.
  EXPECT_EQ(log.Count("需要增加一个二级节点"), 2);

  // An inactive target hides the follower, and that change brings the warning a third time.
  follower->target->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(follower->visible());
  EXPECT_EQ(log.Count("需要增加一个二级节点"), 3);
  EngineObject::Destroy(follower->target->gameObject());
  // With its target gone the follower disables itself; the second step shows that the error is
  // logged once and not in each frame.
  Step(2);
  EXPECT_FALSE(follower->enabled());
  EXPECT_EQ(log.Lines(LogType::Error).size(), 1);
}

TEST_F(UIComponentsTest, ALocalPageIsCopiedAndOneThatLeavesItsFolderIsRefused) {
  // Only the page is asked for below, but the files beside it have to be copied too or it could
  // not load them. Each file holds its own extension, so reading one back tells which it was.
  for (const char* extension : {".jpg", ".js", ".html"}) {
    const std::string file = Application::packagePath() + "/help/my page" + extension;
    Files::CreateDirectoryFor(file);
    Files::Write(file, extension);
  }
  const auto component = Add<WebViewComponent>({});
  component->CreateView("help/my page.html");
  const Ref<WebView> view = component->webView();
  Step(2);
  EXPECT_EQ(Files::Read(Application::persistentDataPath() + "/help/my page.js"), ".js");
  // The space is escaped in the address alone; the copied file keeps it in its name.
  EXPECT_EQ(view->url(), "file://" + Application::persistentDataPath() + "/help/my%20page.html");
  EXPECT_EQ(view->margins.top, 59);
  EXPECT_NE(view->lastScript().find("userAgent"), std::string::npos);

  // The path climbs out of the folder. The first view is destroyed all the same, and the one that
  // takes its place never gets an address.
  component->CreateView("../page.html");
  EXPECT_FALSE(view);
  EXPECT_EQ(component->webView()->url(), "");
  EXPECT_TRUE(log.Contains("leaves its folder"));
}

}  // namespace
}  // namespace kr
