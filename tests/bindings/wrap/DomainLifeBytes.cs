namespace DomainLifeBytes
{
    /// <summary>A class of an assembly that the scripts load from its bytes.</summary>
    public class Cargo
    {
    }
}
