/*
 * Tests reading skeletons and atlases from text: the cost for large files, the geometry of packed
 * regions, and the messages for broken input. The cost test compares counted work at two sizes,
 * the geometry test follows one trimmed and rotated image into vertices and texture coordinates,
 * and the last two feed in faulty files and expect an InvalidDataException that names the place.
 */
#include <fmt/format.h>

#include "platform/packages/skeletal/attachments/mesh_attachment.h"
#include "platform/packages/skeletal/attachments/region_attachment.h"
#include "platform/packages/skeletal/loading/atlas_reader.h"
#include "platform/packages/skeletal/long_chain.h"
#include "platform/packages/skeletal/lookup_comparisons.h"
#include "platform/packages/skeletal/skeletal_test.h"
#include "support/allocation_meter.h"

namespace kr::skeletal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LoadingTest : public SkeletalTest {};

TEST_F(LoadingTest, ALargeFileTakesWorkInProportionToItsSize) {
  // Counted, not timed, so that a busy machine cannot decide it. A search along a list for each
  // name allocates nothing, so the keys that the look-ups compare are counted too: every
  // comparison of `String`s and those of the skin's keys. A search that compares `std::string`
  // copies of the names is not counted; the benchmark's `skeleton.read_per_part` row catches it.
  struct Work {
    size_t allocations, bytes;
    int64_t comparisons;
  };
  const auto compared = [] { return String::comparisons() + LookupComparisons::count(); };
  // Measures reading the text, building the skeleton and applying its default skin. The text is
  // built by the caller, so its own cost stays out of the count.
  const auto work = [&](const std::string& text) {
    const AllocationMeter meter;
    const int64_t comparisons = compared();
    const auto skeleton = New<Skeleton>(ReadSkeleton(text));
    skeleton->ChangeSkin(skeleton->data()->defaultSkin);
    return Work{meter.allocations(), meter.bytes(), compared() - comparisons};
  };
  const std::string large = LongChain(4000);
  const auto skeleton = New<Skeleton>(ReadSkeleton(large));
  ASSERT_EQ(skeleton->slots->count(), 4000);
  // Checks the last link, so that the work measured below is known to be that of a complete chain.
  ASSERT_EQ(skeleton->bones[3999]->parent(), skeleton->bones[3998]);
  // Four times the parts in proportion is four times the work; by the square, 16.
  const Work small = work(LongChain(1000));
  const Work big = work(large);
  // The limit of 5 leaves some room above the expected 4 for costs that do not scale exactly, and
  // is still far below 16.
  EXPECT_LT(big.allocations, 5 * small.allocations);
  EXPECT_LT(big.bytes, 5 * small.bytes);
  // A count of zero would mean that the look-ups bypass the counted comparisons, and the ratio
  // would say nothing.
  EXPECT_GT(small.comparisons, 0);
  EXPECT_LT(big.comparisons, 5 * small.comparisons)
      << big.comparisons << " comparisons against " << small.comparisons;
}

TEST_F(LoadingTest, ATrimmedAndRotatedRegionLandsWhereItsPixelsWere) {
  // The region keeps a 4 by 2 piece of an 8 by 4 image. Being rotated, it takes up 2 by 4 pixels
  // of the page, from (4, 0) to (6, 4).
  const Ref<Atlas> atlases[] = {ReadAtlas(R"({"pages": [{"name": "p", "width": 8, "height": 8,
    "regions": [{"name": "leaf", "x": 4, "y": 0, "width": 4, "height": 2, "rotated": true,
                 "offsetX": 4, "offsetY": 0, "originalWidth": 8, "originalHeight": 4}]}]})")};
  const Ref<SkeletonData> file = ReadSkeleton(R"({
    "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
    "skins": [{"name": "default", "attachments": [
      {"slot": "s", "name": "leaf"},
      {"slot": "s", "name": "bent", "image": "leaf", "kind": "Mesh", "triangles": [0, 1, 2],
       "points": [0, 0, 0, 2, 4, 2], "imagePoints": [0.5, 0.5, 0.5, 0, 1, 0]},
      {"slot": "s", "name": "twin", "image": "leaf", "kind": "Mesh", "parent": {"name": "bent"}}]}]
    })",
                                              atlases, 0.5f);

  const auto region = Cast<RegionAttachment>(file->defaultSkin->FindAttachment(0, "leaf"));
  // Around the image's centre the kept piece spans 0 to 4 across and 0 to 2 up, as offsetY counts
  // from the top. The scale of 0.5 passed to the reader makes that 2 by 1.
  EXPECT_THAT(region->offsets.ToVector(), ElementsAre(0, 0, 0, 1, 2, 1, 2, 0));
  // Page pixels divided by the page size of 8: 4 to 6 gives 0.5 to 0.75, and 0 to 4 gives 0 to
  // 0.5.
  EXPECT_THAT(region->textureCoordinates.ToVector(),
              ElementsAre(0.5, 0, 0.75, 0, 0.75, 0.5, 0.5, 0.5));

  const auto twin = Cast<MeshAttachment>(file->defaultSkin->FindAttachment(0, "twin"));
  // The twin lists no points of its own and takes those of its parent, scaled by 0.5.
  EXPECT_THAT(twin->vertexValues.ToVector(), ElementsAre(0, 0, 0, 1, 2, 1));
  // Image points are fractions of the untrimmed image. The first, (0.5, 0.5), is the kept piece's
  // lower left corner, which the rotation puts at page pixel (4, 0), hence (0.5, 0).
  EXPECT_THAT(twin->textureCoordinates.ToVector(), ElementsAre(0.5, 0, 0.75, 0, 0.75, 0.5));
  EXPECT_TRUE(twin->TakesDeformOf(twin->parentMesh()));
}

TEST_F(LoadingTest, ADamagedSkeletonFileSaysWhatIsWrongWhere) {
  // Wraps a fragment in a file that is otherwise valid, so the one fault in the fragment is what
  // the reader reports. The two helpers below build on it for attachments and timelines.
  const auto with = [](std::string rest) {
    return R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}], )" + rest +
           "}";
  };
  const auto attachment = [&](std::string fields) {
    return with(R"("skins": [{"name": "k", "attachments": [{"slot": "s", "name": "a", )" + fields +
                "}]}]");
  };
  const auto timeline = [&](std::string fields) {
    return with(R"("animations": [{"name": "run", "timelines": [{)" + fields + "}]}]");
  };
  std::string crowdedOutline = "0, 0, 1, 0";
  // Two corners are there already and the loop adds 255, which makes 257, one over the limit.
  for (int corner = 2; corner <= 256; ++corner) crowdedOutline += fmt::format(", {}, 1", corner);
  // Pairs a faulty text with a part of the message it must cause. Several expect the names of the
  // enclosing parts too, such as the skin and then the attachment, so that the fault can be found
  // in a big file. Index 3 fails because three points allow 0 to 2.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"bones": [{"na)", "JSON"},
      {"{}", "needs a bone"},
      {R"({"bones": [{"name": "a", "parent": "a"}]})", "bone 'a': There is no bone named 'a'"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "used twice"},
      {R"({"bones": [{"name": "a", "length": "long"}]})", "bone 'a': "},
      {R"({"bones": [{"name": "a", "inherits": "Debt"}]})", "'Debt' is no TransformMode"},
      {with(R"("constraints": [{"name": "c", "kind": "Ik", "target": "root"}])"),
       "one bone or two"},
      {attachment(R"("kind": "Path", "points": [0, 0, 1, 1, 2, 2])"),
       "skin 'k': attachment 'a': A path"},
      {attachment(R"("kind": "Outline", "points": [0, 0, 1, 1, 2, 2], "weights": [{}, {}, {}])"),
       "add up"},
      {attachment(R"("kind": "Clipping", "points": [)" + crowdedOutline + "]"),
       "at most 256 corners"},
      {attachment(R"("kind": "Mesh", "points": [0, 0, 1, 1, 2, 2],
                     "imagePoints": [0, 0, 1, 1, 0, 1], "triangles": [0, 1, 3])"),
       "Index 3"},
      {timeline(R"("property": "Scale", "of": "root", "keys": [{"value": 1}])"),
       "animation 'run': timeline 'Scale': A key has 1 values where 2 belong"},
      {timeline(R"("property": "Attachment", "of": "s", "keys": [{"at": 2}, {"at": 1}])"),
       "in order"},
      {timeline(R"("property": "DrawOrder", "keys": [{"value": ["s", "s"]}])"), "every slot once"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { ReadSkeleton(each.first); },
                ThrowsMessage<InvalidDataException>(HasSubstr(each.second)));
  }
}

TEST_F(LoadingTest, ARegionMustLieOnItsPage) {
  // The x is the largest 32-bit signed integer. Adding the width of 2 in that type would overflow,
  // and a wrapped, negative right edge would seem to lie within the page's 8 pixels.
  constexpr char kText[] = R"({"pages": [{"name": "p", "width": 8, "height": 8,
    "regions": [{"name": "r", "x": 2147483647, "width": 2, "height": 2}]}]})";
  EXPECT_THAT([&] { ReadAtlas(kText); },
              ThrowsMessage<InvalidDataException>(HasSubstr("page 'p': region 'r'")));
}

}  // namespace
}  // namespace kr::skeletal
