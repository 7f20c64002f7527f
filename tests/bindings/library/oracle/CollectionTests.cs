using System;
using System.Collections;
using System.Collections.Generic;
using Host_System.Collections.Generic;
using KR_Mono;

static class CollectionTests
{
    static readonly string[] Keys = { null, "", "a", "b", "c", "d", "e", "ü" };

    static void Lists()
    {
        var random = new Random(1);
        var host = new List_int();
        var own = new List<int>();
        using (var o = new Oracle())
        {
            for (int step = 0; step < 3000; ++step)
            {
                int v = random.Next(6), i = random.Next(-1, own.Count + 2), n = random.Next(-1, 4);
                o.Case = $"step {step}: {v} {i} {n}";
                switch (random.Next(15))
                {
                    case 0: o.Alike(() => host.Insert(i, v), () => own.Insert(i, v)); break;
                    case 1: o.Alike(() => host.RemoveAt(i), () => own.RemoveAt(i)); break;
                    case 2: o.Alike(() => host.RemoveRange(i, n), () => own.RemoveRange(i, n)); break;
                    case 3: o.Alike(() => host.Reverse(i, n), () => own.Reverse(i, n)); break;
                    case 4: o.Same(() => host.Remove(v), () => own.Remove(v)); break;
                    case 5: o.Same(() => host[i] = host.Count, () => own[i] = own.Count); break;
                    case 6: o.Same(() => host.IndexOf(v, i, n), () => own.IndexOf(v, i, n)); break;
                    case 7: o.Same(() => host.LastIndexOf(v, i, n), () => own.LastIndexOf(v, i, n)); break;
                    case 8: o.Same(() => host.FindLastIndex(i, x => x > v), () => own.FindLastIndex(i, x => x > v)); break;
                    case 9: o.Same(() => host.GetRange(i, n)?.ToArray(), () => own.GetRange(i, n)); break;
                    case 10: o.Alike(() => host.Sort((a, b) => b - a), () => own.Sort((a, b) => b - a)); break;
                    default: o.Alike(() => host.Add(v), () => own.Add(v)); break;
                }
                if (own.Count > 20)
                    o.Same(() => host.RemoveAll(x => x != v), () => own.RemoveAll(x => x != v));
                o.Same(host.ToArray, () => own);
            }
        }
    }

    /// <summary>The members that the walk above leaves out, over the same kind of walk.</summary>
    static void ListSearchesAndCopies()
    {
        var random = new Random(5);
        using (var o = new Oracle())
        {
            o.Alike(() => new List_int(-1), () => new List<int>(-1));
            var host = new List_int(3);
            var own = new List<int>(3);
            for (int step = 0; step < 3000; ++step)
            {
                int v = random.Next(6), i = random.Next(-1, own.Count + 2), n = random.Next(-1, 4);
                int length = random.Next(0, own.Count + 3);
                o.Case = $"step {step}: {v} {i} {n} {length}";
                Predicate<int> above = x => x > v;
                switch (random.Next(30))
                {
                    case 0: o.Same(() => host.BinarySearch(v), () => own.BinarySearch(v)); break;
                    case 1: o.Same(() => host.Contains(v), () => own.Contains(v)); break;
                    case 2: o.Same(() => host.Exists(above), () => own.Exists(above)); break;
                    case 3: o.Same(() => host.Find(above), () => own.Find(above)); break;
                    case 4: o.Same(() => host.FindAll(above)?.ToArray(), () => own.FindAll(above)); break;
                    case 5: o.Same(() => host.FindIndex(above), () => own.FindIndex(above)); break;
                    case 6: o.Same(() => host.FindIndex(i, above), () => own.FindIndex(i, above)); break;
                    case 7: o.Same(() => host.FindIndex(i, n, above), () => own.FindIndex(i, n, above)); break;
                    case 8: o.Same(() => host.FindLast(above), () => own.FindLast(above)); break;
                    case 9: o.Same(() => host.FindLastIndex(above), () => own.FindLastIndex(above)); break;
                    case 10: o.Same(() => host.FindLastIndex(i, n, above), () => own.FindLastIndex(i, n, above)); break;
                    case 11: o.Same(() => host.IndexOf(v), () => own.IndexOf(v)); break;
                    case 12: o.Same(() => host.IndexOf(v, i), () => own.IndexOf(v, i)); break;
                    case 13: o.Same(() => host.LastIndexOf(v), () => own.LastIndexOf(v)); break;
                    case 14: o.Same(() => host.LastIndexOf(v, i), () => own.LastIndexOf(v, i)); break;
                    case 15: o.Same(() => host.TrueForAll(above), () => own.TrueForAll(above)); break;
                    case 16: o.Same(() => host[i], () => own[i]); break;
                    case 17: o.Alike(() => host.Reverse(), () => own.Reverse()); break;
                    case 18: o.Alike(() => host.Sort(), () => own.Sort()); break;
                    case 19: o.Alike(() => host.TrimExcess(), () => own.TrimExcess()); break;
                    case 20: o.Same(() => host.Capacity = own.Count + n, () => own.Capacity = own.Count + n); break;
                    case 21: o.Alike(() => host.ForEach(x => host.Add(x)), () => own.ForEach(x => own.Add(x))); break;
                    case 22: o.Same(() => HostCopied(items => host.CopyTo(items), length), () => Copied(items => own.CopyTo(items), length)); break;
                    case 23: o.Same(() => HostCopied(items => host.CopyTo(items, i), length), () => Copied(items => own.CopyTo(items, i), length)); break;
                    case 24: o.Same(() => HostCopied(items => host.CopyTo(i, items, n, v), length), () => Copied(items => own.CopyTo(i, items, n, v), length)); break;
                    case 25: if (random.Next(10) == 0) o.Alike(() => host.Clear(), () => own.Clear()); break;
                    default: o.Alike(() => host.Add(v), () => own.Add(v)); break;
                }
                o.Same(() => $"{host.Count} {host.Capacity}", () => $"{own.Count} {own.Capacity}");
                o.Same(host.ToArray, () => own);
            }
            string walked = "";
            host.ForEach(x => walked += x);
            Check.Equal(walked, string.Concat(own));
            o.Alike(() => host.ForEach(null), () => own.ForEach(null));
            o.Alike(() => host.Sort((Comparison<int>)null), () => own.Sort((Comparison<int>)null));
            o.Same(() => host.Exists(null), () => own.Exists(null));
            o.Alike(() => host.CopyTo(null), () => own.CopyTo(null));
        }
    }

    /// <summary>What an array of that length holds after the copy.</summary>
    static int[] Copied(Action<int[]> copy, int length)
    {
        var items = new int[length];
        for (int i = 0; i < length; ++i)
            items[i] = -1;
        copy(items);
        return items;
    }

    static int[] HostCopied(Action<HostArray<int>> copy, int length)
    {
        var items = new HostArray<int>(length);
        for (int i = 0; i < length; ++i)
            items[i] = -1;
        copy(items);
        return items.ToArray();
    }

    static void Dictionaries()
    {
        var random = new Random(2);
        var host = new Dictionary_string_int();
        var own = new Dictionary<string, int>();
        using (var o = new Oracle())
        {
            o.Alike(() => new Dictionary_string_int(-1), () => new Dictionary<string, int>(-1));
            for (int step = 0; step < 2000; ++step)
            {
                string key = Keys[random.Next(Keys.Length)];
                int v = random.Next(6), found;
                o.Case = $"step {step}: {key} {v}";
                switch (random.Next(7))
                {
                    case 0: o.Alike(() => host.Add(key, v), () => own.Add(key, v)); break;
                    case 1: o.Same(() => host[key] = v, () => own[key] = v); break;
                    case 2: o.Same(() => host[key], () => own[key]); break;
                    case 3: o.Same(() => host.Remove(key), () => own.Remove(key)); break;
                    case 4: o.Same(() => host.ContainsKey(key), () => own.ContainsKey(key)); break;
                    case 5: o.Same(() => host.ContainsValue(v), () => own.ContainsValue(v)); break;
                    case 6: o.Same(() => $"{host.TryGetValue(key, out found)}{found}", () => $"{own.TryGetValue(key, out found)}{found}"); break;
                }
                o.Same(() => host.Count, () => own.Count);
            }
        }
    }

    static void Sets()
    {
        var host = new HashSet_string();
        var own = new HashSet<string>();
        using (var o = new Oracle())
        {
            foreach (string key in Keys)
            {
                o.Case = key;
                o.Same(() => host.Contains(key), () => own.Contains(key));
                o.Same(() => host.Add(key), () => own.Add(key));
                o.Same(() => host.Add("a"), () => own.Add("a"));
            }
            o.Same(() => host.RemoveWhere(string.IsNullOrEmpty), () => own.RemoveWhere(string.IsNullOrEmpty));
            o.Same(() => host.RemoveWhere(null), () => own.RemoveWhere(null));
            o.Alike(() => host.CopyTo(new string[6], 1), () => own.CopyTo(new string[6], 1));
            o.Same(() => host.Count, () => own.Count);
        }
    }

    static void Tables()
    {
        var host = new Host_System.Collections.Hashtable();
        var own = new Hashtable();
        var hostView = Host_System.Collections.Hashtable.Synchronized(host);
        var ownView = Hashtable.Synchronized(own);
        using (var o = new Oracle())
        {
            o.Alike(() => new Host_System.Collections.Hashtable(4, 2), () => new Hashtable(4, 2));
            foreach (object key in new object[] { 1, 1L, "1", 1, null, 1.5f })
            {
                o.Case = key;
                o.Same(() => host[key], () => own[key]);
                o.Alike(() => hostView.Add(key, key), () => ownView.Add(key, key));
                o.Same(() => host.ContainsValue(key), () => own.ContainsValue(key));
            }
            var copy = (Host_System.Collections.Hashtable)host.Clone();
            o.Alike(() => host.Remove("1"), () => own.Remove("1"));
            o.Same(() => $"{hostView.Count}{hostView.IsSynchronized}", () => $"{ownView.Count}{ownView.IsSynchronized}");
            Check.Equal(copy["1"], "1");
        }
    }
}
