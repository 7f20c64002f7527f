@shader Broken
@pass DefaultUnlit
@fragment
void main() { kr_Output = undefined_thing; }
