// The save file's three records as the game's format declares them, read and written by the
// platform's reference binary serializer. The interop test drives it:
//   save CASE FILE    writes the named record to FILE
//   json CASE         prints the named record as JSON (the shape `vellmora-save dump` prints)
//   dump FILE         reads FILE, checks its collections still work, prints it as JSON
//   check CASE FILE   reads FILE like dump and exits 0 only when it holds the named record
//   bench CASE N      times N serializations to memory and N reads back, in ns per operation
// Cases: fresh, played, late, and partial (a fresh record with 7.5 diamonds).
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class KingdomStat {
    public int people = 100;
    public int gold = 200;
    public int happiness = 100;
    public int dayCount;
    public int morningCount;
    public int nightCount;
    public int questionForRewardCount;
    public int lastShowAdsDay;
    public int dayNight;
    public int isAngry;
    public int timeline;
    public int chiaSeThuocCount;
    public int batTromCount;
    public int tangThueCount;
    public int nangCapVuKhiCount;
    public int giupAnXin;
    public bool thuNhanHiepSiLangThang;
    public bool xayNhaTho;
    public bool dangXamLuocNuocKhac;
    public bool dangBiXamLuoc;
    public int lastPeople = 100;
    public int lastHappiness = 100;
    public int lastGold = 200;
    public string currentStory = "";
    public List<string> finishedStories = new List<string>();
    public Dictionary<string, bool> happens = new Dictionary<string, bool>();
    public Dictionary<string, bool> selectYes = new Dictionary<string, bool>();
    public Dictionary<string, bool> selectNo = new Dictionary<string, bool>();
    public Queue<string> happenedQueue = new Queue<string>();
    public List<string> specialBuildings = new List<string>();
    public List<int> randomHouseIndexs;
}

[Serializable]
public class SpecialEvent {
    public string eventCode;
    public string eventName;
    public string description;
    public string happenMessage;
    public string affectStat;
    public int changeStatNumber;
    public int requireGold;
    public int requirePeople;
    public int requireHappy;
    public int occurDay;
    public bool toldTheKing;
    public int toldDay;
}

[Serializable]
public class UserData {
    public KingdomStat kingdomStat = new KingdomStat();
    public SpecialEvent specialEvent;
    public string userid;
    public string username;
    public string usertoken;
    public float gold;
    public float diamond;
    public float playtime;
    public bool isVipMember;
    public string currentPet;
    public List<string> boughtItems = new List<string>();
}

// Finds the three records whatever library the file names for them.
sealed class RecordBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        switch (typeName) {
            case "UserData": return typeof(UserData);
            case "KingdomStat": return typeof(KingdomStat);
            case "SpecialEvent": return typeof(SpecialEvent);
            default: return null;
        }
    }
}

static class Cases {
    public static UserData Make(string name) {
        switch (name) {
            case "fresh": return new UserData();
            case "played": return Played();
            case "late": return Late();
            case "partial": return new UserData { diamond = 7.5f };
            default: throw new ArgumentException("unknown case " + name);
        }
    }

    static UserData Played() {
        var u = new UserData();
        var k = u.kingdomStat;
        k.people = -12; k.gold = 1234; k.happiness = 0; k.dayCount = 17; k.morningCount = 2; k.nightCount = 1;
        k.questionForRewardCount = 7; k.lastShowAdsDay = 16; k.dayNight = 1; k.isAngry = -1; k.timeline = int.MaxValue;
        k.chiaSeThuocCount = 3; k.batTromCount = 2; k.tangThueCount = 4; k.nangCapVuKhiCount = int.MinValue; k.giupAnXin = 5;
        k.thuNhanHiepSiLangThang = true; k.xayNhaTho = false; k.dangXamLuocNuocKhac = true; k.dangBiXamLuoc = false;
        k.lastPeople = -3; k.lastHappiness = 55; k.lastGold = 1500;
        k.currentStory = "LuChuot";
        // Lists with room to spare; the slots past the size are null.
        k.finishedStories = new List<string>(10) { "KhoBau", "Thành phố Hà Nội 👑" };
        k.specialBuildings = new List<string>(16) { "NhaTho", "", "ChoPhien", "ThápCổ", "Kho" };
        k.specialBuildings.RemoveAt(4);
        for (int i = 0; i < 300; ++i) k.happens["SuKien" + i.ToString("D3")] = i % 3 != 0;
        // selectYes never held an entry; selectNo held some and was cleared, so it keeps its buckets.
        k.selectNo["TamThoi"] = true;
        k.selectNo.Clear();
        // A ring that has wrapped: the head is past the tail.
        k.happenedQueue = new Queue<string>(8);
        for (int i = 0; i < 8; ++i) k.happenedQueue.Enqueue("Cu" + i);
        for (int i = 0; i < 5; ++i) k.happenedQueue.Dequeue();
        foreach (var id in new[] { "Mới1", "Mới2", "Mới3", "Mới4" }) k.happenedQueue.Enqueue(id);
        k.randomHouseIndexs = new List<int>(32);
        for (int i = 0; i < 20; ++i) k.randomHouseIndexs.Add((i * 7) % 20);
        u.specialEvent = new SpecialEvent {
            eventCode = "DichBenh", eventName = "", description = "Dịch bệnh sắp đến", happenMessage = null,
            affectStat = "people", changeStatNumber = -25, requireGold = 10, requirePeople = -1, requireHappy = 0,
            occurDay = 19, toldTheKing = true, toldDay = 17,
        };
        u.userid = null; u.username = ""; u.usertoken = "tok-ěščř";
        u.gold = -0.25f; u.diamond = 1234.5f; u.playtime = 3600.75f; u.isVipMember = true;
        u.currentPet = "PetName1";
        u.boughtItems = new List<string> { "Pet1", "KinhLup", "Pet2" };
        u.boughtItems.RemoveAt(1);
        return u;
    }

    static UserData Late() {
        var u = new UserData();
        var k = u.kingdomStat;
        k.people = 4321; k.gold = 98765; k.happiness = 250; k.dayCount = 365;
        k.lastPeople = 4300; k.lastHappiness = 240; k.lastGold = 97000;
        k.currentStory = "ThanhGuomDietRong";
        k.finishedStories = new List<string> { "LuChuot", "KhoBau", "NuHoangTuyet", "SieuTrom", "LoveStory" };
        // One list of ids fills all three maps, as the game does, so each id is one shared string.
        var ids = new string[1000];
        for (int i = 0; i < ids.Length; ++i) ids[i] = "SuKienCuaVuongQuoc_" + i.ToString("D4");
        foreach (var id in ids) { k.happens[id] = false; k.selectYes[id] = false; k.selectNo[id] = false; }
        for (int i = 0; i < ids.Length; ++i) {
            if (i % 2 == 0) k.happens[ids[i]] = true;
            if (i % 5 == 0) k.selectYes[ids[i]] = true;
            if (i % 7 == 1) k.selectNo[ids[i]] = true;
        }
        for (int i = 0; i < 40; ++i) {
            if (k.happenedQueue.Count == 31) k.happenedQueue.Dequeue();
            k.happenedQueue.Enqueue(ids[(i * 37) % ids.Length]);
        }
        for (int i = 0; i < 12; ++i) k.specialBuildings.Add("CongTrinh" + i);
        k.randomHouseIndexs = new List<int>();
        for (int i = 0; i < 60; ++i) k.randomHouseIndexs.Add((i * 13) % 60);
        u.specialEvent = new SpecialEvent {
            eventCode = "LuLut", eventName = "Lũ lụt", description = "Nước sông dâng cao", happenMessage = "Lũ đã đến",
            affectStat = "gold", changeStatNumber = -300, occurDay = 367, toldTheKing = false, toldDay = 365,
        };
        u.diamond = 250; u.playtime = 123456.5f; u.currentPet = "PetName3";
        u.boughtItems = new List<string> { "Pet1", "Pet2", "Pet3", "KinhLup" };
        return u;
    }
}

// Just enough JSON for the records: strings escaped to ASCII, fields in declaration order.
sealed class Json {
    readonly StringBuilder sb = new StringBuilder();
    public override string ToString() { return sb.ToString(); }

    void Str(string s) {
        if (s == null) { sb.Append("null"); return; }
        sb.Append('"');
        foreach (char c in s) {
            if (c == '"' || c == '\\') sb.Append('\\').Append(c);
            else if (c < 0x20 || c > 0x7E) sb.Append("\\u").Append(((int)c).ToString("x4"));
            else sb.Append(c);
        }
        sb.Append('"');
    }

    void Key(ref bool first, string name) {
        if (!first) sb.Append(',');
        first = false;
        Str(name);
        sb.Append(':');
    }

    void Strings(IEnumerable<string> items) {
        if (items == null) { sb.Append("null"); return; }
        sb.Append('[');
        bool first = true;
        foreach (var s in items) { if (!first) sb.Append(','); first = false; Str(s); }
        sb.Append(']');
    }

    void Map(Dictionary<string, bool> map) {
        if (map == null) { sb.Append("null"); return; }
        sb.Append('{');
        bool first = true;
        foreach (var pair in map) { Key(ref first, pair.Key); sb.Append(pair.Value ? "true" : "false"); }
        sb.Append('}');
    }

    void Field(ref bool first, string name, object value) {
        Key(ref first, name);
        if (value == null) sb.Append("null");
        else if (value is string) Str((string)value);
        else if (value is int) sb.Append(((int)value).ToString(CultureInfo.InvariantCulture));
        else if (value is float) sb.Append(((float)value).ToString("R", CultureInfo.InvariantCulture));
        else if (value is bool) sb.Append((bool)value ? "true" : "false");
        else if (value is Dictionary<string, bool>) Map((Dictionary<string, bool>)value);
        else if (value is List<int>) {
            sb.Append('[');
            bool firstItem = true;
            foreach (int i in (List<int>)value) { if (!firstItem) sb.Append(','); firstItem = false; sb.Append(i); }
            sb.Append(']');
        } else if (value is IEnumerable<string>) Strings((IEnumerable<string>)value);
        else Record(value);
    }

    // Public fields in declaration order, as the serializer lists them.
    void Record(object record) {
        sb.Append('{');
        bool first = true;
        foreach (var f in record.GetType().GetFields()) Field(ref first, f.Name, f.GetValue(record));
        sb.Append('}');
    }

    public static string Of(UserData u) { var j = new Json(); j.Record(u); return j.ToString(); }
}

static class Program {
    static void Check(bool ok, string what) {
        if (ok) return;
        Console.Error.WriteLine("read back, but broken: " + what);
        Environment.Exit(2);
    }

    // The platform's collections must work after reading, not only enumerate.
    static void CheckCollections(UserData u) {
        var k = u.kingdomStat;
        if (k == null) return;
        foreach (var map in new[] { k.happens, k.selectYes, k.selectNo }) {
            if (map == null) continue;
            var pairs = new List<KeyValuePair<string, bool>>(map);
            foreach (var p in pairs) Check(map.ContainsKey(p.Key) && map[p.Key] == p.Value, "map lookup of " + p.Key);
            map.Add("\u0001probe", true);
            Check(map.Count == pairs.Count + 1 && map["\u0001probe"], "map insert");
        }
        if (k.happenedQueue != null) {
            var before = k.happenedQueue.ToArray();
            k.happenedQueue.Enqueue("\u0001probe");
            var after = k.happenedQueue.ToArray();
            Check(after.Length == before.Length + 1 && after[after.Length - 1] == "\u0001probe", "queue enqueue");
            for (int i = 0; i < before.Length; ++i) Check(k.happenedQueue.Dequeue() == before[i], "queue order");
        }
        foreach (var list in new[] { k.finishedStories, k.specialBuildings, u.boughtItems }) {
            if (list == null) continue;
            int n = list.Count;
            list.Add("\u0001probe");
            Check(list.Count == n + 1 && list[n] == "\u0001probe", "list add");
        }
        if (k.randomHouseIndexs != null) {
            int n = k.randomHouseIndexs.Count;
            k.randomHouseIndexs.Add(-1);
            Check(k.randomHouseIndexs[n] == -1, "int list add");
        }
    }

    static UserData Read(Stream s) {
        var f = new BinaryFormatter { Binder = new RecordBinder() };
        return (UserData)f.Deserialize(s);
    }

    static UserData ReadChecked(string file) {
        UserData u;
        using (var s = File.OpenRead(file)) u = Read(s);
        return u;
    }

    // Compares the JSON of both records, which lists every field, element and entry in order.
    static int CheckCase(string name, string file) {
        string expected = Json.Of(Cases.Make(name));
        UserData u = ReadChecked(file);
        string actual = Json.Of(u);
        CheckCollections(u);
        if (actual == expected) return 0;
        int at = 0;
        while (at < actual.Length && at < expected.Length && actual[at] == expected[at]) ++at;
        int from = Math.Max(0, at - 60);
        Console.Error.WriteLine(file + " is not the " + name + " record; they part at character " + at + ":");
        Console.Error.WriteLine("  expected ..." + expected.Substring(from, Math.Min(120, expected.Length - from)));
        Console.Error.WriteLine("  read     ..." + actual.Substring(from, Math.Min(120, actual.Length - from)));
        return 1;
    }

    static void Bench(UserData u, int n) {
        var f = new BinaryFormatter();
        var buffer = new MemoryStream();
        for (int i = 0; i < Math.Min(n, 50); ++i) { buffer.SetLength(0); f.Serialize(buffer, u); buffer.Position = 0; Read(buffer); }
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < n; ++i) { buffer.SetLength(0); f.Serialize(buffer, u); }
        double write = watch.Elapsed.TotalMilliseconds * 1e6 / n;
        byte[] bytes = buffer.ToArray();
        watch.Restart();
        for (int i = 0; i < n; ++i) Read(new MemoryStream(bytes, false));
        double read = watch.Elapsed.TotalMilliseconds * 1e6 / n;
        Console.WriteLine("bytes " + bytes.Length);
        Console.WriteLine("serialize_ns " + write.ToString("F0", CultureInfo.InvariantCulture));
        Console.WriteLine("deserialize_ns " + read.ToString("F0", CultureInfo.InvariantCulture));
    }

    static int Main(string[] args) {
        if (args.Length == 3 && args[0] == "save") {
            using (var s = File.Create(args[2])) new BinaryFormatter().Serialize(s, Cases.Make(args[1]));
        } else if (args.Length == 2 && args[0] == "json") {
            Console.WriteLine(Json.Of(Cases.Make(args[1])));
        } else if (args.Length == 2 && args[0] == "dump") {
            UserData u = ReadChecked(args[1]);
            string json = Json.Of(u);
            CheckCollections(u);
            Console.WriteLine(json);
        } else if (args.Length == 3 && args[0] == "check") {
            return CheckCase(args[1], args[2]);
        } else if (args.Length == 3 && args[0] == "bench") {
            Bench(Cases.Make(args[1]), int.Parse(args[2], CultureInfo.InvariantCulture));
        } else {
            Console.Error.WriteLine("usage: save CASE FILE | json CASE | dump FILE | check CASE FILE | bench CASE N");
            return 64;
        }
        return 0;
    }
}
