namespace Host_Engine
{
    /// <summary>A point of an animation curve. Tangents are slopes.</summary>
    public partial struct Keyframe
    {
        public Keyframe(float time, float value, float inTangent = 0, float outTangent = 0) : this()
        {
            this.time = time;
            this.value = value;
            this.inTangent = inTangent;
            this.outTangent = outTangent;
        }
    }
}
