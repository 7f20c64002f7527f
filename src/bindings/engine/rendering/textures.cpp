#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/sprite_atlas.h"
#include "platform/engine/rendering/textures/texture_3d.h"

namespace kr {
namespace {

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
}

template <class T>
void DescribeTexels(Wrap<T>& w) {
  w.Method("GetPixel", kMember<&T::GetPixel>);
  w.Method("SetPixel", kMember<&T::SetPixel>);
  if constexpr (requires { &T::GetPixels; }) {
    w.Method("GetPixels", [](T& self) { return Array<Color>::Of(self.GetPixels()); });
    w.Method("SetPixels", [](T& self, const Array<Color>& all) { self.SetPixels(all.span()); });
  }
  w.Method("Apply", kMember<&T::Apply>);
  w.Property("format", kMember<&T::format>);
}

void Describe(Wrap<Texture2D>& w) {
  w.Constructor<int, int>();
  w.Constructor<int, int, PixelFormat, bool>();
  DescribeTexels(w);
  w.Method<&Texture2D::GetPixelBilinear>("GetPixelBilinear");
  w.Method("GetPixels", [](Texture2D& self, int x, int y, int width, int height) {
    return Array<Color>::Of(self.GetPixels(x, y, width, height));
  });
  w.Method("SetPixels",
           [](Texture2D& self, int x, int y, int width, int height, const Array<Color>& colors) {
             self.SetPixels(x, y, width, height, ElementsOf(colors));
           });
  w.Method("GetRawTextureData",
           [](Texture2D& self) { return Array<uint8_t>::Of(self.GetRawTextureData()); });
  w.Method<&Texture2D::Reinitialize>("Reinitialize");
  w.Property<&Texture2D::mipmapCount>("mipmapCount");
  w.Method("GetPixels32", [](Texture2D& self) { return Array<Color32>::Of(self.GetPixels32()); });
  w.Method("SetPixels32",
           [](Texture2D& self, const Array<Color32>& all) { self.SetPixels32(all.span()); });
  w.Method("SetRawData",
           [](Texture2D& self, const Array<uint8_t>& bytes) { self.SetRawData(bytes.span()); });
  w.Method<&Texture2D::Resize>("Resize");
  w.Method<&Texture2D::ReadPixels>("ReadPixels");
  w.Method("LoadImage",
           [](Texture2D& self, const Array<uint8_t>& file) { return self.LoadImage(file.span()); });
  w.Method("EncodePng", [](Texture2D& self) { return Array<uint8_t>::Of(self.EncodePng()); });
  w.Property<&Texture2D::whiteTexture>("whiteTexture");
  w.Property<&Texture2D::blackTexture>("blackTexture");
  w.Property<&Texture2D::grayTexture>("grayTexture");
}

void Describe(Wrap<Texture3D>& w) {
  w.Constructor<int, int, int, PixelFormat>();
  DescribeTexels(w);
  w.Property<&Texture3D::depth>("depth");
}

void Describe(Wrap<CubeMap>& w) {
  w.Constructor<int, PixelFormat>();
  DescribeTexels(w);
}

void Describe(Wrap<RenderTextureDescriptor>& w) {
  using Descriptor = RenderTextureDescriptor;
  w.AutoProperty<&Descriptor::width>("width");
  w.AutoProperty<&Descriptor::height>("height");
  w.AutoProperty<&Descriptor::depthBits>("depthBits");
  w.AutoProperty<&Descriptor::format>("format");
  w.Property<&Descriptor::hasMipmaps, &Descriptor::setHasMipmaps>("hasMipmaps");
  w.Property<&Descriptor::mipCount>("mipCount");
  w.Property<&Descriptor::generatesMipmaps, &Descriptor::setGeneratesMipmaps>("generatesMipmaps");
  w.Property<&Descriptor::srgb, &Descriptor::setSrgb>("srgb");
  w.Property<&Descriptor::shaderWritable, &Descriptor::setShaderWritable>("shaderWritable");
  w.AutoProperty<&Descriptor::dimension>("dimension");
  w.AutoProperty<&Descriptor::volumeDepth>("volumeDepth");
  w.AutoProperty<&Descriptor::sampleCount>("sampleCount");
}

void Describe(Wrap<RenderBuffer>& w) {
  w.Method<&RenderBuffer::GetTexture>("GetTexture");
  w.HiddenFields<&RenderBuffer::textureId>();
}

void Describe(Wrap<RenderTexture>& w) {
  w.Constructor<const RenderTextureDescriptor&>();
  w.Constructor<int, int, int>();
  w.Constructor<int, int, int, RenderTextureFormat>();
  w.Static<&RenderTexture::SupportsFormat>("SupportsFormat");
  w.Static<Overload<const RenderTextureDescriptor&>(&RenderTexture::GetTemporary)>("GetTemporary");
  w.Static("GetTemporary",
           [](int width, int height) { return RenderTexture::GetTemporary(width, height); });
  w.Static<Overload<int, int, int, RenderTextureFormat>(&RenderTexture::GetTemporary)>(
      "GetTemporary");
  w.Static<&RenderTexture::ReleaseTemporary>("ReleaseTemporary");
  w.Method<&RenderTexture::IsCreated>("IsCreated");
  w.Method<&RenderTexture::Create>("Create");
  w.Method<&RenderTexture::ReleaseStorage>("ReleaseStorage");
  w.Method<&RenderTexture::GenerateMipmaps>("GenerateMipmaps");
  w.Property<&RenderTexture::active, &RenderTexture::setActive>("active");
  w.Property<&RenderTexture::descriptor, &RenderTexture::setDescriptor>("descriptor");
  w.Property<&RenderTexture::dimension>("dimension");
  w.Property<&RenderTexture::width, &RenderTexture::setWidth>("width");
  w.Property<&RenderTexture::height, &RenderTexture::setHeight>("height");
  w.Property<&RenderTexture::format, &RenderTexture::setFormat>("format");
  w.Property<&RenderTexture::depthBits, &RenderTexture::setDepthBits>("depthBits");
  w.Property<&RenderTexture::useMipMap, &RenderTexture::setUseMipMap>("useMipMap");
  w.Property<&RenderTexture::buffer>("buffer");
}

void Describe(Wrap<Sprite>& w) {
  using Picture = const Ref<Texture2D>&;
  w.Static("Create", [](Picture texture, Rect rect, Vector2 pivot) {
    return Sprite::Create(texture, rect, pivot);
  });
  w.Static("Create", [](Picture texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    return Sprite::Create(texture, rect, pivot, pixelsPerUnit);
  });
  w.Static<&Sprite::Create>("Create");
  w.Property<&Sprite::texture>("texture");
  w.Property<&Sprite::rect>("rect");
  w.Property<&Sprite::textureRect>("textureRect");
  w.Property<&Sprite::textureRectOffset>("textureRectOffset");
  w.Property<&Sprite::packed>("packed");
  w.Property<&Sprite::uvRect>("uvRect");
  w.Property<&Sprite::pivot>("pivot");
  w.Property<&Sprite::pixelsPerUnit>("pixelsPerUnit");
  w.Property<&Sprite::border>("border");
  w.Property<&Sprite::bounds>("bounds");
  w.Property("vertices", [](Sprite& self) { return Array<Vector2>::Of(self.vertices()); });
  w.Property("uv", [](Sprite& self) { return Array<Vector2>::Of(self.uv()); });
  w.Property("triangles", [](Sprite& self) { return Array<uint16_t>::Of(self.triangles()); });
}

void Describe(Wrap<SpriteAtlas>& w) {
  w.Constructor<>();
  w.Method<&SpriteAtlas::Add>("Add");
  w.Method<&SpriteAtlas::GetSprite>("GetSprite");
  w.Method<&SpriteAtlas::GetSprites>("GetSprites");
  w.Property<&SpriteAtlas::spriteCount>("spriteCount");
}

}  // namespace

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
