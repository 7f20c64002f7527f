using Host_Engine;
using Host_Engine.UI;
using Host_ScrollView;

static class ScrollViewTests
{
    static ScrollRect scroll;
    static GameObject template;

    /// <summary>A viewport of 200 by 300, and a template named "Item" of 50 by 50.</summary>
    static T NewView<T>() where T : Component
    {
        GameObject holder = NewRect("View", 200, 300);
        scroll = (ScrollRect)holder.AddComponent(typeof(ScrollRect));
        scroll.content = (RectTransform)NewRect("Content", 0, 0).transform;
        scroll.content.SetParent(holder.transform, false);
        template = NewRect("Item", 50, 50);
        return (T)holder.AddComponent(typeof(T));
    }

    static GameObject NewRect(string name, float width, float height)
    {
        GameObject made = GameObject.Create(name, typeof(RectTransform));
        ((RectTransform)made.transform).size = new Vector2(width, height);
        return made;
    }

    static ListView NewList(int count, System.Func<ListView, int, ListItem> provider)
    {
        var list = NewView<ListView>();
        list.configs.Add(new ListItemConfig { itemTemplate = template });
        list.Initialize(count, provider, null);
        return list;
    }

    static void ALongListKeepsAScreenful()
    {
        ListView list = NewList(100000, (view, index) => view.NewItem("Item"));
        list.MoveToItem(70000, 0);
        Check.Near(list.GetCornerInViewport(list.GetShownItem(70000), ItemCorner.TopLeft).y, 150, 0.5);
        for (int frame = 0; frame < 200; frame++)
        {
            scroll.content.anchoredPosition += new Vector2(0, 40);
            Check.Step();
        }
        Check.That(list.GetShownItem(70160) != null && list.GetShownItem(70000) == null);
        Check.That(scroll.content.childCount <= 20);
    }

    static void AListSnapsToTheNearestItemOnce()
    {
        ListView list = NewList(100, (view, index) => view.NewItem("Item"));
        string snapped = "";
        list.onSnapFinished = (view, item) => snapped += item.itemIndex + " ";
        list.snapEnabled = true;
        list.MoveToItem(10, 110);
        Check.Step(128);
        Check.Equal(snapped, "10 ");
        Check.Near(list.GetCornerInViewport(list.GetShownItem(10), ItemCorner.TopLeft).y, 25);
    }

    static void ANullItemStopsTheFilling()
    {
        ListView list = NewList(10, (view, index) => index < 3 ? view.NewItem("Item") : null);
        ListView without = NewList(10, null);
        Check.Step(2);
        Check.Equal($"{list.shownCount} {without.shownCount}", "3 0");
        Check.Fails("IndexOutOfRange", () => Check.Equal(list.GetShownItemAt(3), null));
    }

    static void AGridAsksOnlyForVisibleCells()
    {
        var grid = NewView<GridView>();
        int asked = 0;
        grid.configs.Add(new GridItemConfig { itemTemplate = template });
        grid.Initialize(10000, (view, index, row, column) => { asked++; return view.NewItem("Item"); },
                        new GridSettings { fixedCount = 100, itemPadding = new Vector2(10, 10) }, null);
        Check.Equal(asked, 4 * 6);
        grid.MoveToItem(5050, 0, 0);
        Check.Equal(grid.GetShownItemAt(50, 50).next.itemIndex, 5051);
        Check.Equal(scroll.content.childCount, 4 * 6);
    }

    static void AStaggeredViewDealsToTheShortestLane()
    {
        var view = NewView<StaggeredView>();
        view.configs.Add(new StaggeredItemConfig { itemTemplate = template });
        view.Initialize(1000, new StaggeredLayout { laneCount = 2, laneWidth = 50 }, (owner, index) =>
        {
            StaggeredItem item = owner.NewItem("Item");
            item.rectTransform.size = new Vector2(50, index == 0 ? 120 : 50);
            return item;
        }, null);
        string lanes = "";
        for (int i = 0; i < 5; i++)
            lanes += view.GetPlace(i).groupIndex;
        Check.Equal(lanes, "01110");
        Check.Near(view.GetShownItem(1).left, 150);
        view.MoveToItem(900, 0);
        Check.That(view.GetShownItem(900) != null && scroll.content.childCount < 60);
    }
}
