using KR_Mono;

// Loaded by the scripts themselves, after the host has looked for the class in vain.
namespace Host_Zoo
{
    [NativeName("Zoo.Cub")]
    public class Cub : Animal
    {
    }
}
