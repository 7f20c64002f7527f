/*
 * Registers the texture, render texture and sprite types for scripts, giving constructors, methods
 * and properties the names and parameter lists by which scripts see them. AddTextureRows is the
 * one way in: it hands a Describe overload to each type's row, and that overload fills a Wrap,
 * passing some groups of rows on to helpers. A row either binds a C++ function directly or wraps a
 * short lambda that leaves trailing arguments to C++, converts between script arrays and C++
 * containers, or tests for null. Nothing here holds state between calls; the rows go straight to
 * the engine objects.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/sprite_atlas.h"
#include "platform/engine/rendering/textures/texture_3d.h"

namespace kr {
namespace {

/// The elements of an array of references; none for null.
template <class T>
std::vector<Ref<T>> Listed(const Array<Ref<T>>& array) {
  // A null script array counts as an empty list, so ToVector is not called on null. The
  // PackTextures rows rely on this: a null textures argument reaches the packer as zero textures.
  return array ? array.ToVector() : std::vector<Ref<T>>();
}

// Rows for the general texture type. A property with one accessor is read-only to scripts, such as
// width; one with a getter and a setter can also be written, such as filterMode.
void Describe(Wrap<Texture>& w) {
  w.Property<&Texture::width>("width");
  w.Property<&Texture::height>("height");
  w.Property<&Texture::dimension>("dimension");
  w.Property<&Texture::pixelFormat>("pixelFormat");
  w.Property<&Texture::texelSize>("texelSize");
  w.Property<&Texture::filterMode, &Texture::setFilterMode>("filterMode");
  w.Property<&Texture::wrapMode, &Texture::setWrapMode>("wrapMode");
  w.Property<&Texture::wrapModeU, &Texture::setWrapModeU>("wrapModeU");
  w.Property<&Texture::wrapModeV, &Texture::setWrapModeV>("wrapModeV");
  w.Method<&Texture::IncrementUpdateCount>("IncrementUpdateCount");
  w.Property<&Texture::updateCount>("updateCount");
  w.Property<&Texture::wrapModeW, &Texture::setWrapModeW>("wrapModeW");
  w.Property<&Texture::anisoLevel, &Texture::setAnisoLevel>("anisoLevel");
  w.Property<&Texture::mipMapBias, &Texture::setMipMapBias>("mipMapBias");
  w.Property<&Texture::mipmapCount>("mipmapCount");
  w.Property<&Texture::isReadable>("isReadable");
  w.Property<&Texture::anisotropicFiltering, &Texture::setAnisotropicFiltering>(
      "anisotropicFiltering");
  w.Property<&Texture::masterTextureLimit, &Texture::setMasterTextureLimit>("masterTextureLimit");
  // The memory figures belong to no single texture, so these lambdas take no self. The cast fixes
  // the type scripts see as an unsigned 64-bit number, whatever the C++ function returns.
  w.Property("currentTextureMemory",
             [] { return static_cast<uint64_t>(Texture::currentTextureMemory()); });
  w.Property("totalTextureMemory",
             [] { return static_cast<uint64_t>(Texture::totalTextureMemory()); });
  w.Property("desiredTextureMemory",
             [] { return static_cast<uint64_t>(Texture::totalTextureMemory()); });
  w.Property("targetTextureMemory",
             [] { return static_cast<uint64_t>(Texture::totalTextureMemory()); });
  w.Property("nonStreamingTextureMemory",
             [] { return static_cast<uint64_t>(Texture::totalTextureMemory()); });
  w.Property<&Texture::nonStreamingTextureCount>("nonStreamingTextureCount");
  // The literal decides the property's type, since the lambda's return type is deduced from it: a
  // plain 0 gives int here, and uint64_t{0} gives an unsigned 64-bit number in the next row.
  w.Property("streamingTextureCount", [] { return 0; });
  w.Property("streamingMipmapUploadCount", [] { return uint64_t{0}; });
}

// One set of rows for Texture2D, Texture3D and CubeMap. A pointer to a member function carries no
// default arguments, so each shorter form needs a lambda that really makes the shorter call. What
// a left-out flag means is then settled by the C++ declaration and is not repeated here.
template <class T>
void DescribeApply(Wrap<T>& w) {
  w.Method("Apply", [](T& self) { self.Apply(); });
  w.Method("Apply(updateMipmaps)", [](T& self, bool updateMipmaps) { self.Apply(updateMipmaps); });
  w.Method("Apply(updateMipmaps, makeNoLongerReadable)",
           [](T& self, bool updateMipmaps, bool makeNoLongerReadable) {
             self.Apply(updateMipmaps, makeNoLongerReadable);
           });
}

// Reads and writes a whole level as one flat array, in Color or in Color32. Reads go out through
// Array::Of and writes come in through ElementsOf, so T itself does not deal with script arrays.
// Texture3D uses these rows; Texture2D has its own because it also takes blocks, and CubeMap
// because it works face by face.
template <class T>
void DescribeVolumeTexels(Wrap<T>& w) {
  w.Method("GetPixels", [](T& self) { return Array<Color>::Of(self.GetPixels()); });
  w.Method("GetPixels(level)",
           [](T& self, int level) { return Array<Color>::Of(self.GetPixels(level)); });
  w.Method("SetPixels(all)",
           [](T& self, const Array<Color>& all) { self.SetPixels(ElementsOf(all)); });
  w.Method("SetPixels(all, level)", [](T& self, const Array<Color>& all, int level) {
    self.SetPixels(ElementsOf(all), level);
  });
  w.Method("GetPixels32", [](T& self) { return Array<Color32>::Of(self.GetPixels32()); });
  w.Method("GetPixels32(level)",
           [](T& self, int level) { return Array<Color32>::Of(self.GetPixels32(level)); });
  w.Method("SetPixels32(all)",
           [](T& self, const Array<Color32>& all) { self.SetPixels32(ElementsOf(all)); });
  w.Method("SetPixels32(all, level)", [](T& self, const Array<Color32>& all, int level) {
    self.SetPixels32(ElementsOf(all), level);
  });
}

// Texel access for Texture2D: one texel, a filtered sample at u and v, a whole level, or a block
// within a level. Many rows share a script name and differ in the number or types of their
// parameters, so a new row must not repeat a parameter list that its name already has.
void DescribePixels(Wrap<Texture2D>& w) {
  using T = Texture2D;
  // The rows with a level further down take the address of GetPixel and SetPixel without naming
  // parameter types, which compiles only if neither is overloaded. The short forms therefore
  // depend on level having a default value in C++; without that default these lambdas would not
  // compile.
  w.Method("GetPixel(x, y)", [](T& self, int x, int y) { return self.GetPixel(x, y); });
  w.Method("SetPixel(x, y, color)",
           [](T& self, int x, int y, Color color) { self.SetPixel(x, y, color); });
  w.Method("GetPixels", [](T& self) { return Array<Color>::Of(self.GetPixels()); });
  w.Method("SetPixels(all)",
           [](T& self, const Array<Color>& all) { self.SetPixels(ElementsOf(all)); });
  w.Method<&T::GetPixel>("GetPixel(x, y, level)");
  w.Method<&T::SetPixel>("SetPixel(x, y, color, level)");
  // Like GetPixel, the short form leans on the C++ default for level, because the next row binds
  // the same single function with all three parameters.
  w.Method("GetPixelBilinear(u, v)",
           [](T& self, float u, float v) { return self.GetPixelBilinear(u, v); });
  w.Method<&T::GetPixelBilinear>("GetPixelBilinear(u, v, level)");
  w.Method("GetPixels(level)",
           [](T& self, int level) { return Array<Color>::Of(self.GetPixels(level)); });
  // Four ints stand side by side, so the compiler cannot catch a swap. Their order has to agree in
  // three places: the names in the string, the lambda's parameters and the call.
  w.Method("GetPixels(x, y, blockWidth, blockHeight)",
           [](T& self, int x, int y, int width, int height) {
             return Array<Color>::Of(self.GetPixels(x, y, width, height));
           });
  w.Method("GetPixels(x, y, blockWidth, blockHeight, level)",
           [](T& self, int x, int y, int width, int height, int level) {
             return Array<Color>::Of(self.GetPixels(x, y, width, height, level));
           });
  w.Method("SetPixels(all, level)", [](T& self, const Array<Color>& all, int level) {
    self.SetPixels(ElementsOf(all), level);
  });
  // The array follows the block here, while SetPixels(all, level) starts with it. Scripts pass
  // arguments in the order of the string, so the two forms cannot be brought into line without
  // changing their callers.
  w.Method("SetPixels(x, y, blockWidth, blockHeight, colors)",
           [](T& self, int x, int y, int width, int height, const Array<Color>& colors) {
             self.SetPixels(x, y, width, height, ElementsOf(colors));
           });
  w.Method("SetPixels(x, y, blockWidth, blockHeight, colors, level)",
           [](T& self, int x, int y, int width, int height, const Array<Color>& colors, int level) {
             self.SetPixels(x, y, width, height, ElementsOf(colors), level);
           });
  w.Method("GetPixels32", [](T& self) { return Array<Color32>::Of(self.GetPixels32()); });
  w.Method("GetPixels32(level)",
           [](T& self, int level) { return Array<Color32>::Of(self.GetPixels32(level)); });
  w.Method("SetPixels32(all)",
           [](T& self, const Array<Color32>& all) { self.SetPixels32(ElementsOf(all)); });
  w.Method("SetPixels32(all, level)", [](T& self, const Array<Color32>& all, int level) {
    self.SetPixels32(ElementsOf(all), level);
  });
  // The same block forms as for Color, in Color32. Nothing converts between the two formats here;
  // each set of rows calls its own family of C++ functions.
  w.Method("SetPixels32(x, y, width, height, colors)",
           [](T& self, int x, int y, int width, int height, const Array<Color32>& colors) {
             self.SetPixels32(x, y, width, height, ElementsOf(colors));
           });
  w.Method("SetPixels32(x, y, width, height, colors, level)",
           [](T& self, int x, int y, int width, int height, const Array<Color32>& colors,
              int level) { self.SetPixels32(x, y, width, height, ElementsOf(colors), level); });
}

// Bytes in three forms: the raw data of the texture, the data of one level, and encoded image
// files. Script arrays go in through ElementsOf, and what the getter and the encoders return comes
// back through Array::Of.
void DescribeBytes(Wrap<Texture2D>& w) {
  using T = Texture2D;
  w.Method("GetRawTextureData",
           [](T& self) { return Array<uint8_t>::Of(self.GetRawTextureData()); });
  w.Method("SetRawData(bytes)",
           [](T& self, const Array<uint8_t>& bytes) { self.SetRawData(ElementsOf(bytes)); });
  // A second script name for SetRawData. Both rows make the same call, so a change to one has to
  // be made to the other as well.
  w.Method("LoadRawTextureData(bytes)",
           [](T& self, const Array<uint8_t>& bytes) { self.SetRawData(ElementsOf(bytes)); });
  // The start that scripts leave out is passed as 0, so SetPixelData(bytes, 2) does the same as
  // SetPixelData(bytes, 2, 0).
  w.Method("SetPixelData(bytes, level)", [](T& self, const Array<uint8_t>& bytes, int level) {
    self.SetPixelData(ElementsOf(bytes), level, 0);
  });
  w.Method("SetPixelData(bytes, level, start)",
           [](T& self, const Array<uint8_t>& bytes, int level, int start) {
             self.SetPixelData(ElementsOf(bytes), level, start);
           });
  // Unlike the byte setters above, LoadImage has a result that goes back to the script, so both of
  // its rows must keep their return.
  w.Method("LoadImage(file)",
           [](T& self, const Array<uint8_t>& file) { return self.LoadImage(ElementsOf(file)); });
  w.Method("LoadImage(file, makeNoLongerReadable)",
           [](T& self, const Array<uint8_t>& file, bool makeNoLongerReadable) {
             return self.LoadImage(ElementsOf(file), makeNoLongerReadable);
           });
  w.Method("EncodePng", [](T& self) { return Array<uint8_t>::Of(self.EncodePng()); });
  w.Method("EncodeJpg", [](T& self) { return Array<uint8_t>::Of(self.EncodeJpg()); });
  // Only this form sets the quality. The row before it calls EncodeJpg without arguments and so
  // takes whatever quality C++ chooses by itself.
  w.Method("EncodeJpg(quality)",
           [](T& self, int quality) { return Array<uint8_t>::Of(self.EncodeJpg(quality)); });
  w.Method("EncodeTga", [](T& self) { return Array<uint8_t>::Of(self.EncodeTga()); });
}

// Puts together the rows of Texture2D: its constructors, then the shared and split-off groups,
// then sizing, copying, packing and the mipmap properties. The helpers add to the same Wrap, so a
// row belongs either in a helper or here, not in both.
void Describe(Wrap<Texture2D>& w) {
  using T = Texture2D;
  w.Constructor<int, int>("(width, height)");
  // Stops at four arguments and says nothing about linear, which the C++ constructor then settles.
  // Scripts that care about it use one of the five-argument forms.
  w.Constructor("(width, height, format, mipmaps)",
                [](int width, int height, PixelFormat format, bool mipmaps) {
                  return New<T>(width, height, format, mipmaps);
                });
  w.Constructor<int, int, PixelFormat, bool, bool>("(width, height, format, mipmaps, linear)");
  // Scripts may give a number of levels where the C++ constructor takes a yes or no. A mipCount of
  // 1 becomes false, while 2 and 10 both become true, so the number decides only whether there are
  // mipmaps. The row above also takes five arguments; the type of the fourth, bool or int, tells
  // the two apart.
  w.Constructor("(width, height, format, mipCount, linear)",
                [](int width, int height, PixelFormat format, int mipCount, bool linear) {
                  return New<T>(width, height, format, mipCount > 1, linear);
                });
  DescribePixels(w);
  DescribeBytes(w);
  DescribeApply(w);
  w.Property("format", kMember<&T::format>);
  w.Method("Resize(width, height)",
           [](T& self, int width, int height) { self.Resize(width, height); });
  // Scripts get a constant true here, which says no more than that Resize came back without an
  // exception. The two-argument form above returns nothing at all.
  w.Method("Resize(width, height, format, mipmaps)",
           [](T& self, int width, int height, PixelFormat format, bool mipmaps) {
             self.Resize(width, height, format, mipmaps);
             return true;
           });
  // Goes through Resize and supplies the true itself. The longer form below binds T::Reinitialize,
  // so the result there is the one the engine returns.
  w.Method("Reinitialize(width, height)", [](T& self, int width, int height) {
    self.Resize(width, height);
    return true;
  });
  w.Method<&T::Reinitialize>("Reinitialize(width, height, format, mipmaps)");
  // CopyPixels is overloaded, so its address alone would be ambiguous. Overload lists the
  // parameter types and thereby picks one function: here the one that takes a source alone, and in
  // the next row the one with six further ints.
  w.Method<Overload<const Ref<Texture>&>(&T::CopyPixels)>("CopyPixels(source)");
  w.Method<Overload<const Ref<Texture>&, int, int, int, int, int, int>(&T::CopyPixels)>(
      "CopyPixels(source, sourceX, sourceY, blockWidth, blockHeight, x, y)");
  w.Method("ReadPixels(area, x, y)",
           [](T& self, Rect area, int x, int y) { self.ReadPixels(area, x, y); });
  w.Method("ReadPixels(area, x, y, recalculateMipmaps)",
           [](T& self, Rect area, int x, int y, bool /*recalculateMipmaps*/) {
             self.ReadPixels(area, x, y);
           });
  // Each PackTextures row passes on just the arguments it was given, so a size limit or readable
  // flag that is left out keeps its C++ default. The packer's return value goes back to the script
  // unchanged.
  w.Method("PackTextures(textures, padding)",
           [](T& self, const Array<Ref<T>>& textures, int padding) {
             return self.PackTextures(Listed(textures), padding);
           });
  w.Method("PackTextures(textures, padding, largestSize)",
           [](T& self, const Array<Ref<T>>& textures, int padding, int largestSize) {
             return self.PackTextures(Listed(textures), padding, largestSize);
           });
  w.Method("PackTextures(textures, padding, largestSize, makeNoLongerReadable)",
           [](T& self, const Array<Ref<T>>& textures, int padding, int largestSize,
              bool makeNoLongerReadable) {
             return self.PackTextures(Listed(textures), padding, largestSize, makeNoLongerReadable);
           });
  // Reports success through the return value and the rectangles through the caller's list. The
  // packer gives an empty optional when it has no layout, and scripts see that as false together
  // with an empty list.
  w.Static("GenerateAtlas(sizes, padding, side, results)",
           [](const Array<Vector2>& sizes, int padding, int side, const ListRef<Rect>& results) {
             // Tested before the packing, so a missing list fails at once and under the script's
             // own parameter name, not after the work is done.
             if (!results) ThrowArgumentNull("results");
             const std::optional<std::vector<Rect>> places =
                 T::GenerateAtlas(ElementsOf(sizes), padding, side);
             // Cleared after GenerateAtlas has returned and before the outcome is looked at. If
             // the packer throws, the caller's old entries survive; if it finds no layout, they
             // are gone and none take their place.
             results->Clear();
             // An empty optional turns into an empty vector, so the loop needs no separate failure
             // case. value_or returns a temporary vector, which the range-for keeps alive until
             // the loop ends.
             for (const Rect& place : places.value_or(std::vector<Rect>())) results->Add(place);
             // Success is read from the optional and not from the number of rectangles: a layout
             // that holds no rectangles still gives true.
             return places.has_value();
           });
  w.Method<&T::Compress>("Compress(highQuality)");
  w.Method<&T::ClearMinimumMipmapLevel>("ClearMinimumMipmapLevel");
  w.Method<&T::ClearRequestedMipmapLevel>("ClearRequestedMipmapLevel");
  w.Method<&T::IsRequestedMipmapLevelLoaded>("IsRequestedMipmapLevelLoaded");
  w.Property<&T::whiteTexture>("whiteTexture");
  w.Property<&T::blackTexture>("blackTexture");
  w.Property<&T::grayTexture>("grayTexture");
  w.Property<&T::normalTexture>("normalTexture");
  w.Property<&T::redTexture>("redTexture");
  w.Property("linearGrayTexture", [] { return T::grayTexture(); });
  // Scripts know this as isDataLinear although the C++ function is isLinear. The string is what
  // scripts depend on, so the C++ side can be renamed without touching them as long as the string
  // stays.
  w.Property<&T::isLinear>("isDataLinear");
  w.Property<&T::alphaIsTransparency, &T::setAlphaIsTransparency>("alphaIsTransparency");
  w.Property<&T::requestedMipmapLevel, &T::setRequestedMipmapLevel>("requestedMipmapLevel");
  w.Property<&T::loadedMipmapLevel>("loadedMipmapLevel");
  w.Property<&T::minimumMipmapLevel, &T::setMinimumMipmapLevel>("minimumMipmapLevel");
  w.Property("loadingMipmapLevel", [](T&) { return 0; });
  w.Property("calculatedMipmapLevel", [](T&) { return 0; });
  w.Property("streamingMipmapsPriority", [](T&) { return 0; });
  w.Property("streamingMipmaps", [](T&) { return false; });
  w.Property("desiredMipmapLevel", [](T&) { return -1; });
}

// Rows for Texture3D, which add a z coordinate and a depth to the pattern of Texture2D.
// Whole-level access and Apply come from the shared templates, which work for any type that has
// the functions they call.
void Describe(Wrap<Texture3D>& w) {
  using T = Texture3D;
  w.Constructor<int, int, int, PixelFormat>("(width, height, depth, format)");
  w.Constructor<int, int, int, PixelFormat, bool>("(width, height, depth, format, mipmaps)");
  // As for Texture2D, the count only switches mipmaps on or off: 1 gives false, 3 gives true. The
  // row above has five arguments too and differs in the type of the last one, bool instead of int.
  w.Constructor("(width, height, depth, format, mipCount)",
                [](int width, int height, int depth, PixelFormat format, int mipCount) {
                  return New<T>(width, height, depth, format, mipCount > 1);
                });
  w.Method("GetPixel(x, y, z)",
           [](T& self, int x, int y, int z) { return self.GetPixel(x, y, z); });
  w.Method("SetPixel(x, y, z, color)",
           [](T& self, int x, int y, int z, Color color) { self.SetPixel(x, y, z, color); });
  w.Method<&T::GetPixel>("GetPixel(x, y, z, level)");
  w.Method<&T::SetPixel>("SetPixel(x, y, z, color, level)");
  // The third coordinate, w to scripts, arrives as depth, because w in this function already names
  // the wrapper.
  w.Method("GetPixelBilinear(u, v, w)", [](T& self, float u, float v, float depth) {
    return self.GetPixelBilinear(u, v, depth);
  });
  w.Method<&T::GetPixelBilinear>("GetPixelBilinear(u, v, w, level)");
  // A start of 0 is filled in, so the whole array is offered from its first element. The next row
  // lets the script choose the start.
  w.Method("SetPixelData(bytes, level)", [](T& self, const Array<uint8_t>& bytes, int level) {
    self.SetPixelData(ElementsOf(bytes), level, 0);
  });
  w.Method("SetPixelData(bytes, level, start)",
           [](T& self, const Array<uint8_t>& bytes, int level, int start) {
             self.SetPixelData(ElementsOf(bytes), level, start);
           });
  DescribeVolumeTexels(w);
  DescribeApply(w);
  w.Property("format", kMember<&T::format>);
  w.Property<&T::depth>("depth");
}

// Rows for CubeMap, where texels are addressed by a face as well as by x and y. There is one size
// for width and height alike, and whole-level reads and writes cover a single face at a time.
void Describe(Wrap<CubeMap>& w) {
  using T = CubeMap;
  w.Constructor<int, PixelFormat>("(size, format)");
  w.Constructor<int, PixelFormat, bool>("(size, format, mipmaps)");
  // The third argument may be a bool or an int. With an int, 1 means no mipmaps and anything
  // larger means mipmaps; the exact number is not passed on.
  w.Constructor("(size, format, mipCount)", [](int size, PixelFormat format, int mipCount) {
    return New<T>(size, format, mipCount > 1);
  });
  w.Method("GetPixel(face, x, y)",
           [](T& self, CubeFace face, int x, int y) { return self.GetPixel(face, x, y); });
  w.Method("SetPixel(face, x, y, color)", [](T& self, CubeFace face, int x, int y, Color color) {
    self.SetPixel(face, x, y, color);
  });
  w.Method<&T::GetPixel>("GetPixel(face, x, y, level)");
  w.Method<&T::SetPixel>("SetPixel(face, x, y, color, level)");
  w.Method("GetPixels(face)",
           [](T& self, CubeFace face) { return Array<Color>::Of(self.GetPixels(face)); });
  w.Method("GetPixels(face, level)", [](T& self, CubeFace face, int level) {
    return Array<Color>::Of(self.GetPixels(face, level));
  });
  // Here the array comes before the face, while GetPixels and SetPixel start with the face. The
  // string, the lambda and the call all keep this order.
  w.Method("SetPixels(colors, face)", [](T& self, const Array<Color>& colors, CubeFace face) {
    self.SetPixels(ElementsOf(colors), face);
  });
  w.Method("SetPixels(colors, face, level)",
           [](T& self, const Array<Color>& colors, CubeFace face, int level) {
             self.SetPixels(ElementsOf(colors), face, level);
           });
  // In C++ the start comes last, behind the face, so the 0 that stands in for it has to follow the
  // face too.
  w.Method("SetPixelData(bytes, level, face)",
           [](T& self, const Array<uint8_t>& bytes, int level, CubeFace face) {
             self.SetPixelData(ElementsOf(bytes), level, face, 0);
           });
  w.Method("SetPixelData(bytes, level, face, start)",
           [](T& self, const Array<uint8_t>& bytes, int level, CubeFace face, int start) {
             self.SetPixelData(ElementsOf(bytes), level, face, start);
           });
  // SmoothEdges has a single C++ function, as the next row binds it by plain address. This form
  // therefore uses the default width declared there.
  w.Method("SmoothEdges", [](T& self) { self.SmoothEdges(); });
  w.Method<&T::SmoothEdges>("SmoothEdges(width)");
  DescribeApply(w);
  w.Property("format", kMember<&T::format>);
}

// Rows for the settings from which a render texture is made. AutoProperty takes a data member and
// exposes it for reading and writing; Property goes through accessor functions, for settings that
// are not simply a member of the same name.
void Describe(Wrap<RenderTextureDescriptor>& w) {
  using Descriptor = RenderTextureDescriptor;
  w.AutoProperty<&Descriptor::width>("width");
  w.AutoProperty<&Descriptor::height>("height");
  w.AutoProperty<&Descriptor::depthBits>("depthBits");
  w.AutoProperty<&Descriptor::format>("format");
  w.Property<&Descriptor::hasMipmaps, &Descriptor::setHasMipmaps>("hasMipmaps");
  w.Property<&Descriptor::mipCount, &Descriptor::setMipCount>("mipCount");
  w.Property<&Descriptor::generatesMipmaps, &Descriptor::setGeneratesMipmaps>("generatesMipmaps");
  w.Property<&Descriptor::srgb, &Descriptor::setSrgb>("srgb");
  w.Property<&Descriptor::shaderWritable, &Descriptor::setShaderWritable>("shaderWritable");
  w.AutoProperty<&Descriptor::dimension>("dimension");
  w.AutoProperty<&Descriptor::volumeDepth>("volumeDepth");
  w.AutoProperty<&Descriptor::sampleCount>("sampleCount");
  w.Property<&Descriptor::graphicsFormat, &Descriptor::setGraphicsFormat>("graphicsFormat");
  w.AutoProperty<&Descriptor::memoryless>("memoryless");
  w.AutoProperty<&Descriptor::vrUsage>("vrUsage");
  w.Property<&Descriptor::bindMS, &Descriptor::setBindMS>("bindMS");
  w.Property<&Descriptor::useDynamicScale, &Descriptor::setUseDynamicScale>("useDynamicScale");
  w.Property<&Descriptor::depthStencilFormat, &Descriptor::setDepthStencilFormat>(
      "depthStencilFormat");
  w.Property<&Descriptor::stencilFormat, &Descriptor::setStencilFormat>("stencilFormat");
  // Has no setter, so scripts can look at the flags as a whole but change them only through the
  // single settings above.
  w.Property<&Descriptor::flags>("flags");
  // Data members named here without any script name. None of the six has a property called after
  // it; scripts use accessors such as hasMipmaps, srgb and shaderWritable instead. A property that
  // is renamed or added above should be checked against this list.
  w.HiddenFields<&Descriptor::mipmaps, &Descriptor::generateMipmaps, &Descriptor::srgbWrites,
                 &Descriptor::randomWrites, &Descriptor::bindMultisampled,
                 &Descriptor::dynamicScale>();
}

// Scripts reach the texture behind a buffer through GetTexture, while the id itself is listed as
// hidden and gets no property.
void Describe(Wrap<RenderBuffer>& w) {
  w.Method<&RenderBuffer::GetTexture>("GetTexture");
  w.HiddenFields<&RenderBuffer::textureId>();
}

// The static GetTemporary forms and their counterpart ReleaseTemporary. All the forms end in the
// same C++ family, and the shorter ones differ in which arguments they leave to it or fill in.
void DescribeTemporaries(Wrap<RenderTexture>& w) {
  w.Static<Overload<const RenderTextureDescriptor&>(&RenderTexture::GetTemporary)>(
      "GetTemporary(descriptor)");
  w.Static("GetTemporary(width, height)",
           [](int width, int height) { return RenderTexture::GetTemporary(width, height); });
  w.Static("GetTemporary(width, height, depthBits)", [](int width, int height, int depthBits) {
    return RenderTexture::GetTemporary(width, height, depthBits);
  });
  w.Static<Overload<int, int, int, RenderTextureFormat>(&RenderTexture::GetTemporary)>(
      "GetTemporary(width, height, depthBits, format)");
  // Same name and same four parameter names as the row above, but format is a PixelFormat.
  // RenderTextureFormatOf translates it first, since the C++ function takes a RenderTextureFormat;
  // the type of the argument decides which row a script call reaches.
  w.Static("GetTemporary(width, height, depthBits, format)", [](int width, int height,
                                                                int depthBits, PixelFormat format) {
    return RenderTexture::GetTemporary(width, height, depthBits, RenderTextureFormatOf(format));
  });
  w.Static<Overload<int, int, int, RenderTextureFormat, RenderTextureReadWrite, int>(
      &RenderTexture::GetTemporary)>(
      "GetTemporary(width, height, depthBits, format, colors, samples)");
  // Fills in one sample, so leaving samples out gives the same request as the six-argument form
  // with samples set to 1.
  w.Static("GetTemporary(width, height, depthBits, format, colors)",
           [](int width, int height, int depthBits, RenderTextureFormat format,
              RenderTextureReadWrite colors) {
             return RenderTexture::GetTemporary(width, height, depthBits, format, colors, 1);
           });
  w.Static("GetTemporary(width, height, depthBits, format, colors, samples, memoryless)",
           [](int width, int height, int depthBits, RenderTextureFormat format,
              RenderTextureReadWrite colors, int samples, RenderTextureMemoryless memoryless) {
             Ref<RenderTexture> texture =
                 RenderTexture::GetTemporary(width, height, depthBits, format, colors, samples);
             // The six-argument GetTemporary has no parameter for this mode, so it is set on the
             // texture once that has been obtained and before the script sees it.
             texture->setMemorylessMode(memoryless);
             return texture;
           });
  w.Static<&RenderTexture::ReleaseTemporary>("ReleaseTemporary(texture)");
}

// Properties that configure a render texture. Width and height, read-only in the rows of Texture,
// have setters here; sRGB and isPowerOfTwo can only be read.
void DescribeSettings(Wrap<RenderTexture>& w) {
  using T = RenderTexture;
  w.Property<&T::width, &T::setWidth>("width");
  w.Property<&T::height, &T::setHeight>("height");
  w.Property<&T::format, &T::setFormat>("format");
  w.Property<&T::depthBits, &T::setDepthBits>("depthBits");
  w.Property<&T::useMipMap, &T::setUseMipMap>("useMipMap");
  w.Property<&T::autoGenerateMips, &T::setAutoGenerateMips>("autoGenerateMips");
  w.Property<&T::antiAliasing, &T::setAntiAliasing>("antiAliasing");
  w.Property<&T::enableRandomWrite, &T::setEnableRandomWrite>("enableRandomWrite");
  w.Property<&T::sRGB>("sRGB");
  w.Property<&T::volumeDepth, &T::setVolumeDepth>("volumeDepth");
  w.Property<&T::graphicsFormat, &T::setGraphicsFormat>("graphicsFormat");
  w.Property<&T::memorylessMode, &T::setMemorylessMode>("memorylessMode");
  w.Property<&T::vrUsage, &T::setVrUsage>("vrUsage");
  w.Property<&T::useDynamicScale, &T::setUseDynamicScale>("useDynamicScale");
  w.Property<&T::bindTextureMS, &T::setBindTextureMS>("bindTextureMS");
  w.Property<&T::isPowerOfTwo>("isPowerOfTwo");
}

// Rows for RenderTexture: constructors, format queries, temporaries, storage control and the
// settings. Constructors whose extra options have no place in the plain argument list build a
// descriptor first and create the texture from that.
void Describe(Wrap<RenderTexture>& w) {
  using T = RenderTexture;
  w.Constructor<const RenderTextureDescriptor&>("(descriptor)");
  w.Constructor<int, int, int>("(width, height, depthBits)");
  w.Constructor<int, int, int, RenderTextureFormat>("(width, height, depthBits, format)");
  w.Constructor("(width, height, depthBits, format)",
                [](int width, int height, int depthBits, PixelFormat format) {
                  return New<T>(width, height, depthBits, RenderTextureFormatOf(format));
                });
  w.Constructor("(width, height, depthBits, format, colors)",
                [](int width, int height, int depthBits, RenderTextureFormat format,
                   RenderTextureReadWrite colors) {
                  RenderTextureDescriptor descriptor{width, height, depthBits, format};
                  // The three-way or wider choice of colors is narrowed to one flag: sRGB sets it,
                  // and every other value clears it.
                  descriptor.setSrgb(colors == RenderTextureReadWrite::sRGB);
                  return New<T>(descriptor);
                });
  w.Constructor(
      "(width, height, depthBits, format, mipCount)",
      [](int width, int height, int depthBits, PixelFormat format, int mipCount) {
        RenderTextureDescriptor descriptor{width, height, depthBits, RenderTextureFormatOf(format)};
        // Here the number of levels itself goes into the descriptor, unlike the constructors of
        // Texture2D, Texture3D and CubeMap, which only ask whether it is greater than 1.
        descriptor.setMipCount(mipCount);
        return New<T>(descriptor);
      });
  // Makes a new texture with the same settings. Only the descriptor is taken from the other one,
  // so its contents are not carried over by this row.
  w.Constructor("(other)", [](const Ref<T>& other) {
    // The test has to come before other is dereferenced. The exception calls the argument
    // textureToCopy, although the signature shown to scripts says other.
    if (!other) ThrowArgumentNull("textureToCopy");
    return New<T>(other->descriptor());
  });
  w.Static<&T::SupportsFormat>("SupportsFormat(format)");
  w.Static<&T::SupportsStencil>("SupportsStencil(texture)");
  DescribeTemporaries(w);
  w.Method<&T::IsCreated>("IsCreated");
  w.Method<&T::Create>("Create");
  // Two script names, ReleaseStorage and Release, for one C++ function, so they can never behave
  // differently.
  w.Method<&T::ReleaseStorage>("ReleaseStorage");
  w.Method<&T::ReleaseStorage>("Release");
  w.Method<&T::GenerateMipmaps>("GenerateMipmaps");
  w.Method<&T::SetGlobalShaderProperty>("SetGlobalShaderProperty(name)");
  w.Method<&T::MarkRestoreExpected>("MarkRestoreExpected");
  // Calls without flags and so uses the C++ defaults for both; the next row lets scripts give
  // them. ResolveAntiAliasedSurface below follows the same pattern with its target.
  w.Method("DiscardContents", [](T& self) { self.DiscardContents(); });
  w.Method<&T::DiscardContents>("DiscardContents(discardColor, discardDepth)");
  w.Method("ResolveAntiAliasedSurface", [](T& self) { self.ResolveAntiAliasedSurface(); });
  w.Method<&T::ResolveAntiAliasedSurface>("ResolveAntiAliasedSurface(target)");
  w.Property<&T::active, &T::setActive>("active");
  w.Property<&T::descriptor, &T::setDescriptor>("descriptor");
  w.Property<&T::dimension, &T::setDimension>("dimension");
  DescribeSettings(w);
  w.Property<&T::buffer>("buffer");
  w.Property<&T::colorBuffer>("colorBuffer");
  w.Property<&T::depthBuffer>("depthBuffer");
}

// The ways to create a sprite. Up to the border, Sprite::Create does the work; forms that give
// extrude, a mesh type or a physics fallback go through CreateWith, which takes these options
// bundled in Extras.
void DescribeCreation(Wrap<Sprite>& w) {
  using Picture = const Ref<Texture2D>&;
  using Extras = Sprite::Extras;
  w.Static("Create(texture, rect, pivot)", [](Picture texture, Rect rect, Vector2 pivot) {
    return Sprite::Create(texture, rect, pivot);
  });
  w.Static("Create(texture, rect, pivot, pixelsPerUnit)",
           [](Picture texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
             return Sprite::Create(texture, rect, pivot, pixelsPerUnit);
           });
  w.Static<&Sprite::Create>("Create(texture, rect, pivot, pixelsPerUnit, border)");
  // Takes five arguments like the row above, but the fifth is extrude and not border, so the
  // argument's type selects the row.
  w.Static("Create(texture, rect, pivot, pixelsPerUnit, extrude)",
           [](Picture texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude) {
             return Sprite::CreateWith(texture, rect, pivot, pixelsPerUnit,
                                       Extras{.extrude = extrude});
           });
  w.Static("Create(texture, rect, pivot, pixelsPerUnit, extrude, meshType)",
           [](Picture texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude,
              SpriteMeshType meshType) {
             // The named initialisers leave the other members of Extras at their defaults. C++
             // requires them in the order of declaration, so extrude must stay before meshType.
             return Sprite::CreateWith(texture, rect, pivot, pixelsPerUnit,
                                       Extras{.extrude = extrude, .meshType = meshType});
           });
  w.Static("Create(texture, rect, pivot, pixelsPerUnit, extrude, meshType, border)",
           [](Picture texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude,
              SpriteMeshType meshType, Vector4 border) {
             // Without names the values go by the order of the members in Extras, where border
             // comes first although scripts pass it last. A new member put ahead of these would
             // shift the values in this row and the next.
             return Sprite::CreateWith(texture, rect, pivot, pixelsPerUnit,
                                       Extras{border, extrude, meshType});
           });
  w.Static(
      "Create(texture, rect, pivot, pixelsPerUnit, extrude, meshType, border, "
      "fallbackPhysicsShape)",
      [](Picture texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude,
         SpriteMeshType meshType, Vector4 border, bool fallbackPhysicsShape) {
        return Sprite::CreateWith(texture, rect, pivot, pixelsPerUnit,
                                  Extras{border, extrude, meshType, fallbackPhysicsShape});
      });
}

// Rows for Sprite: creation, replacing its geometry and physics outlines, and read-only properties
// for everything else. None of the properties has a setter, so a sprite changes only through the
// two Override methods.
void Describe(Wrap<Sprite>& w) {
  DescribeCreation(w);
  w.Method("OverrideGeometry(vertices, triangles)",
           [](Sprite& self, const Array<Vector2>& vertices, const Array<uint16_t>& triangles) {
             self.OverrideGeometry(ElementsOf(vertices), ElementsOf(triangles));
           });
  w.Method<&Sprite::GetPhysicsShapeCount>("GetPhysicsShapeCount");
  w.Method<&Sprite::GetPhysicsShapePointCount>("GetPhysicsShapePointCount(shape)");
  // Copies one outline into the caller's list and returns its number of points. With an outline of
  // 4 points, a list that held 9 entries ends with 4, and the result is 4.
  w.Method("GetPhysicsShape(shape, points)",
           [](Sprite& self, int shape, const ListRef<Vector2>& points) {
             // The shape is looked up before the list is tested, so an error about the index takes
             // precedence over one about a missing list. The outline is held by reference and is
             // not copied a second time.
             const std::vector<Vector2>& outline = self.GetPhysicsShape(shape);
             if (!points) ThrowArgumentNull("physicsShape");
             points->Clear();
             for (Vector2 point : outline) points->Add(point);
             return static_cast<int>(outline.size());
           });
  // Turns the script's arrays into vectors of points and only then replaces the sprite's shapes,
  // so a null among them leaves the sprite as it was.
  w.Method("OverridePhysicsShape(shapes)",
           [](Sprite& self, const std::vector<Array<Vector2>>& shapes) {
             std::vector<std::vector<Vector2>> outlines;
             for (const Array<Vector2>& shape : shapes) {
               if (!shape) ThrowArgumentNull("physicsShapes");
               outlines.emplace_back(shape.span().begin(), shape.span().end());
             }
             self.OverridePhysicsShape(outlines);
           });
  w.Property<&Sprite::texture>("texture");
  w.Property<&Sprite::rect>("rect");
  w.Property<&Sprite::textureRect>("textureRect");
  w.Property<&Sprite::textureRectOffset>("textureRectOffset");
  w.Property<&Sprite::packed>("packed");
  w.Property<&Sprite::packingMode>("packingMode");
  w.Property<&Sprite::packingRotation>("packingRotation");
  w.Property<&Sprite::uvRect>("uvRect");
  w.Property<&Sprite::pivot>("pivot");
  w.Property<&Sprite::pixelsPerUnit>("pixelsPerUnit");
  w.Property<&Sprite::border>("border");
  w.Property<&Sprite::bounds>("bounds");
  // The lambda runs again on every read and wraps the data anew, so a script that loops over
  // vertices, uv or triangles does better to read the property once before the loop.
  w.Property("vertices", [](Sprite& self) { return Array<Vector2>::Of(self.vertices()); });
  w.Property("uv", [](Sprite& self) { return Array<Vector2>::Of(self.uv()); });
  w.Property("triangles", [](Sprite& self) { return Array<uint16_t>::Of(self.triangles()); });
}

// Rows for SpriteAtlas. GetSprites exists in three C++ overloads, one without arguments and two
// that take the caller's array, so each row spells out the parameter types it means.
void Describe(Wrap<SpriteAtlas>& w) {
  using T = SpriteAtlas;
  w.Constructor<>();
  w.Method<&T::Add>("Add(sprite)");
  w.Method<&T::GetSprite>("GetSprite(name)");
  w.Method<Overload<>(&T::GetSprites)>("GetSprites");
  w.Method<Overload<const Array<Ref<Sprite>>&>(&T::GetSprites)>("GetSprites(into)");
  w.Method<Overload<const Array<Ref<Sprite>>&, const String&>(&T::GetSprites)>(
      "GetSprites(into, name)");
  w.Method<&T::CanBindTo>("CanBindTo(sprite)");
  w.Property<&T::spriteCount>("spriteCount");
  w.Property<&T::isVariant>("isVariant");
  w.Property<&T::tag>("tag");
}

}  // namespace

// Describe is a whole set of overloads, and the type given to Add selects the one whose Wrap
// matches. A new type needs both its own Describe and a line here: the overloads are local to the
// unnamed namespace, so nothing outside can register them.
void AddTextureRows(Rows& rows) {
  rows.Add<Texture>(Describe);
  rows.Add<Texture2D>(Describe);
  rows.Add<Texture3D>(Describe);
  rows.Add<CubeMap>(Describe);
  rows.Add<RenderTextureDescriptor>(Describe);
  rows.Add<RenderBuffer>(Describe);
  rows.Add<RenderTexture>(Describe);
  rows.Add<Sprite>(Describe);
  rows.Add<SpriteAtlas>(Describe);
}

}  // namespace kr
