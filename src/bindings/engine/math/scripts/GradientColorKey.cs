namespace Host_Engine
{
    /// <summary>A gradient's colour at a time from 0 to 1.</summary>
    public partial struct GradientColorKey
    {
        public GradientColorKey(Color color, float time)
        {
            this.color = color;
            this.time = time;
        }
    }
}
