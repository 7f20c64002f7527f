using System;
using System.Text;
using H = Host_System;

static class ValueTests
{
    static readonly double[] Amounts = { 0, 1.5, -0.00049, -1234.5678, 4e6, 1e300, double.NaN };

    static void Spans()
    {
        using (var o = new Oracle())
        {
            foreach (long ticks in new[] { 0, 1, -123456789012345, 36000000000, 5000, long.MaxValue, long.MinValue })
            {
                o.Case = ticks;
                var host = H.TimeSpan.FromTicks(ticks);
                var own = TimeSpan.FromTicks(ticks);
                o.Same(() => new object[] { host.Days, host.Hours, host.Minutes, host.Seconds, host.Milliseconds, host.TotalHours, host.GetHashCode() },
                       () => new object[] { own.Days, own.Hours, own.Minutes, own.Seconds, own.Milliseconds, own.TotalHours, own.GetHashCode() });
                o.Same(() => host + host, () => own + own);
                o.Same(() => host.Duration(), () => own.Duration());
                foreach (string format in new[] { null, "c", "g", "G", "x", @"hh\:mm", "d'd'ss", "%h", "ff", "hh:mm", "hhh" })
                    o.Same(() => format + host.ToString(format), () => format + own.ToString(format));
            }
            foreach (double amount in Amounts)
            {
                o.Case = amount;
                o.Same(() => H.TimeSpan.FromDays(amount), () => TimeSpan.FromDays(amount));
                o.Same(() => H.TimeSpan.FromSeconds(amount), () => TimeSpan.FromSeconds(amount));
            }
            foreach (string text in new[] { "5", " -1:2 ", "1.02:03:04.5", "1:2:3:4", "3.4:05", "0:60", "24:00", "1.5", "", null, "1:2:3.", "99999999" })
            {
                o.Case = text;
                o.Same(() => H.TimeSpan.Parse(text), () => TimeSpan.Parse(text));
            }
        }
    }

    static void Dates()
    {
        using (var o = new Oracle())
        {
            o.Alike(() => new H.DateTime(2023, 2, 29), () => new DateTime(2023, 2, 29));
            o.Alike(() => new H.DateTime(2023, 1, 1, 24, 0, 0), () => new DateTime(2023, 1, 1, 24, 0, 0));
            var random = new Random(3);
            for (int i = 0; i < 60; ++i)
            {
                long ticks = i == 0 ? 0 : i == 1 ? DateTime.MaxValue.Ticks : (long)(random.NextDouble() * DateTime.MaxValue.Ticks) + i;
                int months = random.Next(-30000, 30000);
                o.Case = ticks;
                var host = new H.DateTime(ticks, H.DateTimeKind.Utc);
                var own = new DateTime(ticks, DateTimeKind.Utc);
                o.Same(() => new object[] { host.Year, host.Month, host.Day, host.DayOfWeek, host.DayOfYear, host.TimeOfDay, host.Date, host.ToBinary(), host.GetHashCode() },
                       () => new object[] { own.Year, own.Month, own.Day, own.DayOfWeek, own.DayOfYear, own.TimeOfDay, own.Date, own.ToBinary(), own.GetHashCode() });
                o.Same(() => host.AddMonths(months), () => own.AddMonths(months));
                o.Same(() => host.ToFileTimeUtc(), () => own.ToFileTimeUtc());
                o.Same(() => H.DateTime.FromOADate(host.ToOADate())?.Ticks, () => DateTime.FromOADate(own.ToOADate()).Ticks);
                o.Same(() => H.DateTime.FromBinary(host.ToBinary()).Kind, () => own.Kind);
                double hours = Amounts[i % (Amounts.Length - 1)];
                o.Same(() => host.AddHours(hours)?.Ticks, () => own.AddHours(hours).Ticks);
            }
        }
    }

    static void DateTexts()
    {
        var host = new H.DateTime(2009, 6, 5, 13, 4, 3, 120, H.DateTimeKind.Utc);
        var own = new DateTime(2009, 6, 5, 13, 4, 3, 120, DateTimeKind.Utc);
        using (var o = new Oracle())
        {
            foreach (string format in "d D f F g G m o r s t T u U y q %d y/M/d yyyyy ddd.MMM h:m:s.FFFF_tt ss.ffffffff 'y\\y zzzK".Split(' '))
            {
                o.Case = format;
                o.Same(() => host.ToString(format), () => own.ToString(format));
                if (format.Length == 1)
                    o.Same(() => host.GetDateTimeFormats(format[0]), () => own.GetDateTimeFormats(format[0]));
            }
            foreach (string text in new[] {
                "2009-06-05", "06/05/2009 1:04 PM", "6/5/09", "2009-06-05T13:04:03.12Z", "2009-06-05 13:04:03+02:30",
                "Friday, 05 June 2009 13:04", "Monday, 05 June 2009", "Fri, 05 Jun 2009 13:04:03 GMT", "2009 June",
                "12:30 AM", "2009-02-30", "13/13/2009", "25:00", "soon", "", null })
            {
                o.Case = text;
                o.Same(() => H.DateTime.Parse(text)?.ToString("o"), () => DateTime.Parse(text).ToString("o"));
            }
            Check.That(!H.DateTime.TryParse("soon", out H.DateTime none) && none.Ticks == 0);
        }
    }

    static void Uris()
    {
        const string Base = "http://example.com/a/b/c?q#f";
        using (var o = new Oracle())
        {
            foreach (string text in new[] {
                Base, "HTTPS://Me:pw@Example.COM:443", "http://localhost:8080/a/../b c/%41?x=%26 y#z", "ftp://10.0.0.1/",
                "http://[::1]:81/", "file:///tmp/a%20b.txt", "mailto:me@example.com", "game://open/level?n=1",
                "http://example.com/ü", "http://", "http://a:99999/", "http://a b/", "a/b", "", null })
            {
                o.Case = text;
                o.Same(() => new H.Uri(text)?.GetHashCode() * 0, () => new Uri(text).GetHashCode() * 0);
                if (!H.Uri.TryCreate(text, H.UriKind.Absolute, out H.Uri h) || !Uri.TryCreate(text, UriKind.Absolute, out Uri u))
                    continue;
                o.Same(() => new object[] { h, h.AbsoluteUri, h.Scheme, h.UserInfo, h.Host, h.Authority, h.Port, h.AbsolutePath, h.Query, h.Fragment, h.Segments, h.LocalPath },
                       () => new object[] { u, u.AbsoluteUri, u.Scheme, u.UserInfo, u.Host, u.Authority, u.Port, u.AbsolutePath, u.Query, u.Fragment, u.Segments, u.LocalPath });
                o.Same(() => new object[] { h.HostNameType, h.IsDefaultPort, h.IsFile, h.IsLoopback, h.DnsSafeHost, h.GetLeftPart(H.UriPartial.Authority), h == new H.Uri(Base + "2") },
                       () => new object[] { u.HostNameType, u.IsDefaultPort, u.IsFile, u.IsLoopback, u.DnsSafeHost, u.GetLeftPart(UriPartial.Authority), u == new Uri(Base + "2") });
            }
            foreach (string text in new[] { "d", "../d/", "/d?x", "?y", "#g", "", "../../../d", "//other/x", "https://example.com/a" })
            {
                o.Case = text;
                H.Uri hostBase = new H.Uri(Base), h = new H.Uri(hostBase, text);
                Uri ownBase = new Uri(Base), u = new Uri(ownBase, text);
                o.Same(() => new object[] { h, hostBase.MakeRelativeUri(h), hostBase.IsBaseOf(h) },
                       () => new object[] { u, ownBase.MakeRelativeUri(u), ownBase.IsBaseOf(u) });
            }
            foreach (string text in new[] { "a b&c=d/é~", "%41%zz%", "example.com", "1.2.3.4", "x+y", null })
            {
                o.Case = text;
                o.Same(() => H.Uri.EscapeDataString(text), () => Uri.EscapeDataString(text));
                o.Same(() => H.Uri.EscapeUriString(text), () => Uri.EscapeUriString(text));
                o.Same(() => H.Uri.UnescapeDataString(text), () => Uri.UnescapeDataString(text));
                o.Same(() => $"{H.Uri.CheckHostName(text)}{H.Uri.CheckSchemeName(text)}", () => $"{Uri.CheckHostName(text)}{Uri.CheckSchemeName(text)}");
            }
            o.Same(() => new H.Uri("a/b", H.UriKind.Relative).Host, () => new Uri("a/b", UriKind.Relative).Host);
            Check.That(!H.Uri.TryCreate("http://127.0.0.1%00.example.com/", H.UriKind.Absolute, out _));
            Check.Equal(new H.Uri("http://bücher.example/").IdnHost, "xn--bcher-kva.example");
        }
    }

    static void Builders()
    {
        var random = new Random(4);
        var host = new H.Text.StringBuilder();
        var own = new StringBuilder();
        using (var o = new Oracle())
        {
            Check.That(ReferenceEquals(host.Append(""), host));
            o.Same(() => host.Append(true).Append(-1.50m).Append(0.1f).Append(2.5).Append(ulong.MaxValue).Append((object)7).AppendLine("😀"),
                   () => own.Append(true).Append(-1.50m).Append(0.1f).Append(2.5).Append(ulong.MaxValue).Append((object)7).AppendLine("😀"));
            o.Same(() => host.AppendFormat("{1,-6:F1}{{{0:X4} }}", 255, 2.26), () => own.AppendFormat("{1,-6:F1}{{{0:X4} }}", 255, 2.26));
            o.Same(() => host.Append((object)1.50m).AppendFormat("{0} {0:F3}", 2.25m), () => own.Append((object)1.50m).AppendFormat("{0} {0:F3}", 2.25m));
            o.Same(() => host.AppendFormat("{1}", 1), () => own.AppendFormat("{1}", 1));
            o.Same(() => new H.Text.StringBuilder(1, 2).Insert(0, "abc"), () => new StringBuilder(1, 2).Insert(0, "abc"));
            host.Clear();
            own.Clear();
            for (int step = 0; step < 1000; ++step)
            {
                int i = random.Next(-1, own.Length + 2), n = random.Next(-1, 5);
                o.Case = $"step {step}: {i} {n}";
                switch (random.Next(8))
                {
                    case 0: o.Same(() => host.Append('a', n), () => own.Append('a', n)); break;
                    case 1: o.Same(() => host.Insert(i, "bä", n), () => own.Insert(i, "bä", n)); break;
                    case 2: o.Same(() => host.Remove(i, n), () => own.Remove(i, n)); break;
                    case 3: o.Same(() => host.Replace("aa", "c", i, n), () => own.Replace("aa", "c", i, n)); break;
                    case 4: o.Same(() => host.ToString(i, n), () => own.ToString(i, n)); break;
                    case 5: o.Same(() => host[i], () => own[i]); break;
                    case 6: o.Same(() => host.Length -= Math.Abs(n), () => own.Length -= Math.Abs(n)); break;
                    case 7: o.Same(() => host.Append("wxyz", 1, n), () => own.Append("wxyz", 1, n)); break;
                }
            }
        }
    }

    static void Optionals()
    {
        var host = new H.Nullable_float(1.5f);
        float? own = 1.5f;
        using (var o = new Oracle())
        {
            o.Same(() => new object[] { host, host.HasValue, host.GetValueOrDefault(2), host.Equals(1.5f), host.Equals(1.5) },
                   () => new object[] { own, own.HasValue, own.GetValueOrDefault(2), own.Equals(1.5f), own.Equals(1.5) });
            o.Same(() => (float)(H.Nullable_float)null, () => (float)(own = null));
        }
    }
}
