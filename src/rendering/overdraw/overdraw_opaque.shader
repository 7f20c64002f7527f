@shader Hidden/PerfTools/OverdrawMonitor/Pipeline/OverdrawOpaque

@pass DefaultUnlit
@blend One One
@fragment
// One step of an eight-bit channel for each fragment that is shaded.
void main() { kr_Output = vec4(1.0 / 255.0, 0.0, 0.0, 0.0); }
