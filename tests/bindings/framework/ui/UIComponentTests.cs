using Host;
using Host_Engine;
using Host_Engine.Events;
using Host_Engine.UI;
using Host_System.Collections.Generic;

static class UIComponentTests
{
    static string heard = "";
    static RectTransform canvas;
    static Image panel;

    static T Add<T>(Component beside = null) where T : Component
    {
        return (T)(beside ?? RectTransform.Create("Part", canvas)).gameObject.AddComponent(typeof(T));
    }

    static void BuildScreen()
    {
        Add<EventSystem>();
        canvas = (RectTransform)Add<GraphicRaycaster>().transform;
        panel = Add<Image>();
    }

    static string TakeHeard()
    {
        string taken = heard;
        heard = "";
        return taken;
    }

    static void OnPress(GameObject go, bool state)
    {
        heard += $"press {state};";
    }

    static void ListenToEverything()
    {
        GameObject go = panel.gameObject;
        UIEventListener.OnPress(go).AddListener(OnPress);
        UIEventListener.OnClick(go).AddListener(from => heard += from == go ? "click;" : "?");
        UIEventListener.OnLongClick(go).AddListener(from => heard += "long click;");
        UIEventListener.OnLongPress(go).AddListener((from, state) => heard += $"long press {state};");
        UIEventListener.OnDragBegin(go).AddListener((from, data) => heard += "begin;");
        UIEventListener.OnDrag(go).AddListener((from, data) => heard += $"drag {data.position.x};");
        UIEventListener.OnDragEnd(go).AddListener((from, data) => heard += "end;");
    }

    static void StopHearingPresses()
    {
        ((PressEventTrigger)PressEventTrigger.Get(panel.gameObject)).RemoveListener(OnPress);
    }

    static void AddButton()
    {
        Add<OGUIButtonEx>(panel).onClick.AddListener(() => heard += "button;");
    }

    static void CheckLook(float scale, float brightness)
    {
        Check.Near(panel.transform.localScale.x, scale);
        Check.Near(panel.color.r, brightness);
    }

    static void Loading()
    {
        var loading = Add<LoadingComponent>();
        loading.progress = panel;
        loading.percentLabel = Add<Text>();
        panel.kind = Image.Kind.Filled;
        loading.SetCurrentProgress(0.05f);
        Check.Equal(loading.percentLabel.text, "05.0%");

        loading.TweenProgressTo(0.35f);
        Check.Step(64);
        Check.That(panel.fillAmount > 0.1f && panel.fillAmount < 0.35f);
        Check.Step(65);
        Check.Equal(loading.percentLabel.text, "35.0%");
        loading.TweenProgressTo(0.5f);
        Check.Step(65);
        Check.Near(panel.fillAmount, 0.5);
        loading.TweenProgressTo(0.25f);
        Check.Step();
        Check.Near(panel.fillAmount, 0.25);

        loading.TweenProgressTo(1);
        EngineObject.DestroyImmediate(loading);
        Check.Step(8);
        Check.Near(panel.fillAmount, 0.25);
    }

    static void Labels()
    {
        var tab = Add<TabComponent>();
        tab.toggle = Add<Toggle>();
        tab.label = Add<Text>();
        tab.redLabel = Add<Text>();
        Check.Step();
        tab.toggle.isOn = true;
        Check.Equal(tab.label.color, tab.selectedColor);
        tab.toggle.isOn = false;
        Check.Equal(tab.label.color, tab.unselectedColor);
        tab.SetNewNum(250);
        Check.Equal(tab.redLabel.text, "99");
        tab.SetNewNum(0);
        Check.That(!tab.redLabel.gameObject.activeSelf);

        var label = Add<Property2ValLabel>();
        label.nameLbl = tab.label;
        Check.Fails("NullReference", () => label.SetContent("Speed", "1", "2"));
        Check.Equal(tab.label.text, "Speed");
    }

    static void Lookups()
    {
        var skin = Add<AdvancedScriptViewSkin>();
        Check.That(skin.GetMultipleProperty("a", out int length, 0) == null && length == 0);
        Check.That(float.IsNaN(skin.GetSingleFloatProperty("a")));
        skin.singlePropList = new List_ScriptViewSkin_SkinSingleProperty();
        skin.singlePropList.Add(new ScriptViewSkin.SkinSingleProperty { propName = "a", propVal = panel });
        skin.singlePropList.Add(new ScriptViewSkin.SkinSingleProperty { propName = "a", propVal = canvas });
        Check.Equal(skin.GetSingleProperty("a", 1), canvas);
        Check.Equal(skin.GetSingleProperty("a", 2), panel);

        var first = new AdvancedOrrerySpritePack.SingleSpriteInfo { path = "x" };
        var again = new AdvancedOrrerySpritePack.SingleSpriteInfo { path = "x" };
        var last = new AdvancedOrrerySpritePack.SingleSpriteInfo { path = "y" };
        var pack = Add<AdvancedOrrerySpritePack>();
        pack.groups = new[] { new AdvancedOrrerySpritePack.OrrerySpriteGroup { mat = panel.material, sprites = new[] { first, again, last } } };
        Check.Fails("more than once", () => pack.HasSprite("x"));
        Check.Equal(pack.GetSprite("x"), first);
        Check.Equal(pack.GetSpriteMat("y"), panel.material);
    }

    static void Sums()
    {
        Check.Equal(UIMath.WrapAngle(540), 180f);
        Check.That(System.Math.Abs(UIMath.WrapAngle(1e30f)) <= 180);
        Check.Equal(UIMath.RotateTowards(350, 20, 10), 360f);
        Check.Equal(UIMath.RepeatIndex(int.MinValue, 3), 1);
        Check.Equal(UIMath.IntToBinary(5, 9), "0 00000101");
        Check.Equal(UIMath.DecimalToHex32(UIMath.ColorToInt(new Color(1, 0.5f, 0, 1))), "FF8000FF");
        Check.Equal(UIMath.ConstrainRect(new Vector2(-2, 9), new Vector2(0, 11), Vector2.zero, new Vector2(10, 10)), new Vector2(2, -1));

        var square = new[] { new Vector2(0, 0), new Vector2(0, 2), new Vector2(2, 2), new Vector2(2, 0) };
        Check.Equal(UIMath.DistanceToRectangle(square, new Vector2(1, 1)), 0f);
        Check.Equal(UIMath.DistanceToRectangle(square, new Vector2(5, 6)), 5f);

        var velocity = new Vector2(1, 0);
        Check.Near(UIMath.SpringDampen(ref velocity, 0, 0.1f).x, 6);
        Check.Near(UIMath.SpringDampen(ref velocity, 2000, 0.1f).x, 0);
        Check.Equal(velocity.x, 0f);
    }
}
