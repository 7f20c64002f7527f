/*
 * Parses an atlas text into pages and regions and checks them on the way. ReadAtlas walks the
 * pages and, inside each, its regions, so every region points at a page already read. The regions
 * of all pages end up in one list, in the order of the file.
 */
#include "platform/packages/skeletal/loading/atlas_reader.h"

#include "platform/packages/skeletal/loading/json_fields.h"

namespace kr::skeletal {
namespace {

Ref<AtlasPage> ReadPage(Json json, const String& name) {
  const Ref<AtlasPage> page = New<AtlasPage>();
  page->name = name;
  page->format = ReadEnum(json["format"], PageFormat::Rgba8888);
  page->minificationFilter = ReadEnum(json["minificationFilter"], PageFilter::Linear);
  page->magnificationFilter = ReadEnum(json["magnificationFilter"], PageFilter::Linear);
  page->horizontalWrap = ReadEnum(json["horizontalWrap"], PageWrap::ClampToEdge);
  page->verticalWrap = ReadEnum(json["verticalWrap"], PageWrap::ClampToEdge);
  page->width = json["width"].AsInt();
  page->height = json["height"].AsInt();
  // AreaOf divides by these sizes, so zero must be refused before a region is read.
  Expect(page->width > 0 && page->height > 0, "A page needs a width and a height.");
  return page;
}

// A rotated region takes up its height across and its width down the page: 100 by 40 at (10, 20)
// covers x 10 to 50 and y 20 to 120. On a page of 200 by 200 that gives 0.05, 0.1, 0.25 and 0.6.
PageArea AreaOf(const AtlasRegion& region, bool rotated) {
  // The sums are 64-bit so that a huge x or y cannot overflow and slip past the check.
  const int64_t right = int64_t{region.x} + (rotated ? region.height : region.width);
  const int64_t bottom = int64_t{region.y} + (rotated ? region.width : region.height);
  Expect(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
             right <= region.page->width && bottom <= region.page->height,
         "It does not lie on its page.");
  const float width = region.page->width;
  const float height = region.page->height;
  return {region.x / width, region.y / height, right / width, bottom / height, rotated};
}

Ref<AtlasRegion> ReadRegion(Json json, const String& name, const Ref<AtlasPage>& page) {
  const Ref<AtlasRegion> region = New<AtlasRegion>();
  region->page = page;
  region->name = name;
  region->x = json["x"].AsInt();
  region->y = json["y"].AsInt();
  region->width = json["width"].AsInt();
  region->height = json["height"].AsInt();
  region->area = AreaOf(*region, json["rotated"].AsBool());
  region->offsetX = json["offsetX"].AsFloat();
  region->offsetY = json["offsetY"].AsFloat();
  region->originalWidth = json["originalWidth"].AsInt(region->width);
  region->originalHeight = json["originalHeight"].AsInt(region->height);
  region->index = json["index"].AsInt();
  region->splits = ReadInts(json["splits"]);
  region->pads = ReadInts(json["pads"]);
  return region;
}

}  // namespace

Ref<Atlas> ReadAtlas(std::string_view text) {
  const JsonDocument document(text);
  const auto pages = New<List<Ref<AtlasPage>>>();
  const auto regions = New<List<Ref<AtlasRegion>>>();
  ReadNamed(document.root()["pages"], "page", [&](Json pageJson, const String& pageName) {
    const Ref<AtlasPage> page = ReadPage(pageJson, pageName);
    pages->Add(page);
    // Region names need to differ only within a page, since each call of ReadNamed keeps its own
    // set.
    ReadNamed(pageJson["regions"], "region",
              [&](Json json, const String& name) { regions->Add(ReadRegion(json, name, page)); });
  });
  Expect(!pages->empty(), "An atlas needs a page.");
  return New<Atlas>(pages, regions);
}

}  // namespace kr::skeletal
