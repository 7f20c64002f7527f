@shader Hidden/PerfTools/OverdrawMonitor/ProfilingChart

@pass DefaultUnlit
@fragment
uniform float _ChartValues[128];
uniform float _FullValue;
uniform float _MiddlingValue;
uniform float _HighValue;
uniform float _VeryHighValue;
uniform vec4 _LowColor;
uniform vec4 _MiddlingColor;
uniform vec4 _HighColor;
uniform vec4 _VeryHighColor;
uniform float _BackroungTransparent;
uniform float _ChartTransparent;

vec3 LevelColor(float value) {
  if (value >= _VeryHighValue) return _VeryHighColor.rgb;
  if (value >= _HighValue) return _HighColor.rgb;
  return value >= _MiddlingValue ? _MiddlingColor.rgb : _LowColor.rgb;
}

void main() {
  float value = _ChartValues[min(int(uv.x * 128.0), 127)];
  bool inBar = uv.y * _FullValue < value;
  kr_Output = inBar ? vec4(LevelColor(value), _ChartTransparent)
                    : vec4(0.0, 0.0, 0.0, _BackroungTransparent);
}
