@shader Hidden/PerfTools/OverdrawMonitor/Pipeline/OverdrawTransparent
@queue 3000

@pass DefaultUnlit
@blend One One
@zwrite Off
@cull Off
@fragment
void main() { kr_Output = vec4(1.0 / 255.0, 0.0, 0.0, 0.0); }
