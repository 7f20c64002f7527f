namespace Host_Engine
{
    /// <summary>A gradient's alpha at a time from 0 to 1.</summary>
    public partial struct GradientAlphaKey
    {
        public GradientAlphaKey(float alpha, float time)
        {
            this.alpha = alpha;
            this.time = time;
        }
    }
}
