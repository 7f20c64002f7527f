using Host_Engine;
using Host_Engine.Rendering;
using Host_System.Collections.Generic;
using KR_Mono;

static class MaterialTests
{
    static Material Parsed(string body)
    {
        return new Material(Shader.Parse("@shader Scripted\n" + body));
    }

    static void PropertiesCrossByNameByIdAndThroughLists()
    {
        Material material = Parsed(@"@property _Amount 0.5 range 0 2
            @property _Count 3 int
            @property _Mask black
            @tag RenderType Opaque
            @pass DefaultUnlit");
        int id = Shader.PropertyToId("_Steps");
        material.SetInteger(id, 12);
        Check.Equal(material.GetInteger("_Steps"), 12);
        Check.That(material.HasInteger("_Count") && material.HasFloat("_Amount"));
        Check.That(material.HasTexture("_Mask") && !material.HasVector("_Mask"));
        Check.Equal(string.Join(",", material.GetPropertyNames(MaterialPropertyType.Int)),
                    "_Steps,_Count");

        var colors = new List_Color();
        colors.Add(Color.red);
        colors.Add(Color.green);
        material.SetColorArray("_Colors", colors);
        Check.Equal(material.GetColorArray("_Colors")[1], Color.green);
        var numbers = new List_float();
        numbers.Add(9);
        material.GetFloatArray("_Colors", numbers);
        Check.Equal(numbers.Count, 8);
        Check.Fails("values", () => material.SetFloatArray("_X", (List_float)null));

        var buffer = new GraphicsBuffer(4, 4);
        material.SetConstantBuffer("_Constants", buffer, 0, 16);
        Check.That(material.HasConstantBuffer("_Constants") && !material.HasBuffer("_Constants"));
        Check.Fails("from its start", () => material.SetConstantBuffer("_Constants", buffer, 4, 4));

        var block = new MaterialPropertyBlock();
        block.SetInteger("_Steps", 5);
        Check.That(block.HasInt("_Steps") && !block.HasMatrix("_Steps"));

        Shader.SetGlobalInteger("_Frame", 3);
        var vectors = new List_Vector4();
        vectors.Add(new Vector4(1, 2, 3, 4));
        Shader.SetGlobalVectorArray("_Points", vectors);
        Check.Equal(Shader.GetGlobalInteger("_Frame"), 3);
        Check.Equal(Shader.GetGlobalVectorArray("_Points")[0], new Vector4(1, 2, 3, 4));
    }

    static void ShadersDescribeTheirPropertiesPassesAndLimits()
    {
        Material material = Parsed(@"@property _Amount 0.5 range 0 2
            @property _Volume gray 3D noscaleoffset
            @tag RenderType Opaque
            @lod 200
            @pass DefaultUnlit");
        Shader shader = material.shader;
        Check.Equal(shader.GetPropertyType(0), ShaderPropertyType.Range);
        Check.Equal(shader.GetPropertyRangeLimits(0), new Vector2(0, 2));
        Check.Equal(shader.GetPropertyFlags(1), ShaderPropertyFlags.NoScaleOffset);
        Check.Equal(shader.GetPropertyTextureDimension(1), TextureDimension.Volume);
        Check.Equal(shader.GetPropertyTextureDefaultName(1), "gray");
        Check.Equal(shader.FindPassTagValue(0, (ShaderTagId)"LightMode").name, "DefaultUnlit");
        Check.Equal(shader.FindPassTagValue(0, (ShaderTagId)"RenderType").name, "");
        Check.Equal(shader.FindSubshaderTagValue(0, (ShaderTagId)"RenderType").name, "Opaque");
        Check.Equal(shader.FindSubshaderTagValue(0, (ShaderTagId)"Missing").name, "");
        Check.Equal(shader.GetPassCountInSubshader(0), shader.passCount);
        Check.Fails("Index", () => shader.GetPassCountInSubshader(1));

        Check.Equal(material.GetTag("RenderType", false), "");
        Check.Equal(material.GetTag("Queue", true, "Geometry"), "Geometry");
        material.SetShaderPassEnabled("DefaultUnlit", false);
        Check.That(!material.GetShaderPassEnabled("DefaultUnlit"));

        Check.That(shader.isSupported);
        Shader.globalMaximumLOD = 100;
        Check.That(!shader.isSupported);
        Shader.globalMaximumLOD = -1;
        material.globalIlluminationFlags = MaterialGlobalIlluminationFlags.BakedEmissive;
        Check.Equal(new Material(material).globalIlluminationFlags,
                    MaterialGlobalIlluminationFlags.BakedEmissive);
    }
}
