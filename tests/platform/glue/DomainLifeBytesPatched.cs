namespace DomainLifeBytes
{
    /// <summary>A class of the assembly as it was first loaded.</summary>
    public class Cargo
    {
    }

    /// <summary>A class that a patch of the assembly adds.</summary>
    public class Crate
    {
    }
}
