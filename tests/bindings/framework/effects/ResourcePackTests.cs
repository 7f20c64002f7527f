using KR_Mono;
using Host;
using Host_Engine;

/// <summary>The holders of meshes, materials and shaders, as the scripts read and fill them.</summary>
static class ResourcePackTests
{
    static void APackHoldsItsMaterialAndMeshAsEngineObjects()
    {
        var pack = new MeshResourcePack();
        Check.Equal(pack.mat, null);
        Check.Equal(pack.mesh, null);

        var material = new Material(Shader.Find("Unlit"));
        var mesh = new Mesh();
        pack.mat = material;
        pack.mesh = mesh;
        Check.That(ReferenceEquals(pack.mat, material) && ReferenceEquals(pack.mesh, mesh));

        // A destroyed engine object reads as none, and none clears a field.
        EngineObject.DestroyImmediate(material);
        Check.Equal(pack.mat, null);
        pack.mesh = null;
        Check.Equal(pack.mesh, null);
    }

    static void TheirArraysAreSharedWithTheScripts()
    {
        var set = new MeshResourceSetPack();
        Check.Equal(set.meshes, null);
        var meshes = new HostArray<Mesh>(2);
        set.meshes = meshes;
        // What the script writes into its array, the pack holds, and the other way round.
        var mesh = new Mesh();
        meshes[1] = mesh;
        Check.That(ReferenceEquals(set.meshes[1], mesh));
        set.meshes[0] = mesh;
        Check.That(ReferenceEquals(meshes[0], mesh));

        var materials = new HostArray<Material>(1);
        set.materials = materials;
        set.materials[0] = new Material(Shader.Find("Unlit"));
        Check.That(materials[0] != null);

        // One list of shaders, held by an asset and by a component.
        var shaders = new HostArray<Shader>(1);
        var holder = Components.Add<ShaderAssetReference>(GameObject.Create("holder"));
        set.shaders = shaders;
        holder.shaders = set.shaders;
        holder.shaders[0] = Shader.Find("Unlit");
        Check.Equal(set.shaders[0], Shader.Find("Unlit"));
        Check.Equal(new ShaderAssetReference().shaders, null);

        set.meshes = null;
        Check.Equal(set.meshes, null);
        Check.Equal(meshes[1], mesh);
    }
}
