using Host_Engine;
using KR_Mono;

static class TextTests
{
    static void FontsAndGeneratorsAnswerFromScripts()
    {
        Font font = Font.CreateDynamicFontFromOSFont(new[] { "none", "DejaVu Sans" }, 24);
        Check.Equal(font.fontSize, 24);
        Check.Equal(font.fontNames[1], "DejaVu Sans");
        Check.That(System.Array.IndexOf(Font.GetOSInstalledFontNames(), "DejaVu Sans") >= 0);
        font.RequestCharacters("ab", 24);
        CharacterInfo[] infos = font.characterInfo;
        Check.Equal(infos.Length, 2);
        infos[0].advance = 40;
        font.characterInfo = new[] { infos[0] };
        CharacterInfo read;
        Check.That(font.GetCharacterInfo((char)infos[0].character, out read, 24));
        Check.Equal(read.advance, 40);
        Check.That(font.material.mainTexture == font.texture);

        var generator = new TextGenerator(8);
        var settings = new TextSettings { font = font, fontSize = 24, area = new Rect(0, 0, 500, 100) };
        Check.That(generator.Populate("ab", settings));
        Check.Equal(generator.verts.Length, 8);
        Check.Equal(generator.fontSizeUsedForBestFit, 24);
        Check.Equal(generator.lines.Length, 1);

        var glyph = new Host_Engine.Text.Glyph(3, new Host_Engine.Text.GlyphMetrics(), new Host_Engine.Text.GlyphRect(), 2, 1);
        Check.That(glyph.Compare(new Host_Engine.Text.Glyph(glyph)));
        Check.That(!glyph.Compare(null));
    }
}
