@shader Every
@queue 3000
@lod 100
@tag RenderType Transparent
@property _Color 1 0.5 0.25 1 color
@property _MainTex gray 2D noscaleoffset main
@property _Volume black 3D hidden
@property _Sky white Cube
@property _Count 3 int perrenderer
@property _Amount 0.5 range 0 1 hdr
@property _Offset 1 2
@property _Cull 0 int
@keywords _FIRST _SECOND

@shared
uniform vec4 _Color;

@pass PipelineForward
@blend SrcAlpha OneMinusSrcAlpha One Zero
@blendop Add
@colormask RGB
@cull [_Cull]
@ztest LessEqual
@zwrite Off
@stencil 2 Always Replace 255 255
@vertex
void main() { StandardVertex(kr_Position); }
@fragment
uniform sampler2D _MainTex;
void main() {
#ifdef _FIRST
  kr_Output = texture(_MainTex, uv) * _Color;
#else
  kr_Output = color;
#endif
}

@pass DepthOnly
@colormask None
@fragment
void main() { kr_Output = vec4(0.0); }
