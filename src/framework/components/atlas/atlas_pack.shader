@shader Hidden/AtlasPack
@property _MainTex white

@pass Copy
@ztest Always
@zwrite Off
@cull Off
@vertex
void main() { ClipSpaceVertex(); }
@fragment
uniform sampler2D _MainTex;
void main() { kr_Output = texture(_MainTex, uv); }

@pass DebugFill
@ztest Always
@zwrite Off
@cull Off
@vertex
void main() { ClipSpaceVertex(); }
@fragment
void main() { kr_Output = vec4(1.0, 0.0, 1.0, 1.0); }
