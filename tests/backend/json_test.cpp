/*
 * These tests pin down the JSON layer: handles that share one tree, typed getters, date and
 * duration text, and the naming rules for written members. JsonObject and JsonArray are views, so
 * adding through one handle shows in every other handle on the same node, even a const one. The
 * exception is a node added below itself, which is copied so that the tree never becomes a cycle.
 * Most checks compare the written text, because it shows order, sharing and spelling together.
 */
#include "backend/json/json_object.h"
#include "backend/purchases/product.h"

#include <numeric>

namespace velmora::backend {
namespace {

using namespace std::chrono;

// The half second makes the tests cover fractions, which objects and arrays write differently.
constexpr DateTime Noon = sys_days(2025y / March / 4) + 12h + 500ms;

TEST(JsonModel, ViewsShareOneTreeAndKeepItsOrder) {
    const auto inner = JsonObject::Create();
    const auto outer = JsonObject::Create().Add("Z", 5.0f).Add("inner", inner);
    // Keys that come from a map are put in camel case, so Price becomes price. A key passed to Add
    // directly, such as Z, stays as given.
    outer.Add("m", std::map<std::string, float>{{"Price", 4.99f}});
    inner.Add("a", 1);
    // CreateFrom wraps the existing node, so b lands in the inner object that outer holds.
    JsonObject::CreateFrom(outer.GetJsonObject("inner").GetJObject()).Add("b", "x");
    EXPECT_EQ(outer.ToString(), R"({"Z":5.0,"inner":{"a":1,"b":"x"},"m":{"price":4.99}})");

    const auto list = ToJsonArray<JsonObject>({inner});
    // Contains asks whether it is the same node. An object with equal content but a tree of its
    // own is not found.
    EXPECT_TRUE(list.Contains(inner));
    EXPECT_FALSE(list.Contains(JsonObject::FromJson(inner.ToString())));
    EXPECT_THROW(list[1], OutOfRangeException);
}

TEST(JsonModel, AnAncestorAddedBelowItselfIsCopiedAsItStands) {
    const auto outer = JsonObject::Create().Add("a", 1);
    // The copy is taken before self is added, so it holds only a.
    outer.Add("self", outer);
    const auto child = JsonObject::Create();
    outer.Add("child", child);
    // By now outer contains child, so it is copied here with child still empty. That is why the
    // inner child is written as {}.
    child.Add("parent", outer);
    // Anything else is still shared.
    child.Add("b", 2);
    EXPECT_EQ(outer.ToString(), R"({"a":1,"self":{"a":1},"child":{"parent":{"a":1,"self":{"a":1},"child":{}},"b":2}})");

    const auto list = JsonArray<JsonObject>::Create();
    const auto element = JsonObject::Create();
    list.Add(element);
    element.Add("list", list);
    const auto holder = JsonObject::Create();
    const auto held = JsonArray<JsonObject>::Create();
    holder.Add("held", held);
    // The holder is above held, so a copy goes in, taken while held was empty. The element is not
    // above it and is shared as usual.
    held.Add(holder).Add(element);
    EXPECT_EQ(list.ToString(), R"([{"list":[{}]}])");
    EXPECT_EQ(holder.ToString(), R"({"held":[{"held":[]},{"list":[{}]}]})");
}

TEST(JsonModel, ArraysAreViewsTooAndAreReadAsTheyAreWalked) {
    const auto rows = JsonArray<JsonArray<int>>::FromJson("[[1, 2], /* none */ []]", {.allowComments = true});
    // Comments are refused unless the options allow them.
    EXPECT_THROW(JsonArray<int>::FromJson("[/* none */]"), FormatException);
    const auto object = JsonObject::Create().Add("rows", rows);
    rows[1].Add(3);
    object.GetJsonArray<JsonArray<int>>("rows").Add(JsonArray<int>::Create());
    EXPECT_EQ(object.ToString(), R"({"rows":[[1,2],[3],[]]})");
    EXPECT_TRUE(rows.Contains(JsonArray<int>::CreateFrom(rows[0].GetJArray())));
    EXPECT_FALSE(rows.Contains(JsonArray<int>::FromJson("[1,2]")));

    std::vector<int> sums;
    // The rows are [1,2], [3] and [], which sum to 3, 3 and 0.
    for (const JsonArray<int>& row : rows) sums.push_back(std::accumulate(row.begin(), row.end(), 0));
    EXPECT_THAT(sums, testing::ElementsAre(3, 3, 0));
    // An element is converted only when it is reached.
    const auto mixed = JsonArray<int>::FromJson(R"([1, "two"])");
    auto element = mixed.begin();
    EXPECT_EQ(*element, 1);
    EXPECT_THROW(*++element, InvalidCastException);
}

TEST(JsonModel, AKeyIsAddedOnceAndNeverWithAnAbsentValueOrADouble) {
    const auto object = JsonObject::FromJson(R"({"a":null})");
    // A key it has is refused first, whatever is offered under it.
    EXPECT_THROW(object.Add("a", 1), DuplicatedKeyInJsonObjectException);
    EXPECT_THROW(object.Add("a", 4.99), DuplicatedKeyInJsonObjectException);
    EXPECT_THROW(object.Add("a", std::optional<int>()), DuplicatedKeyInJsonObjectException);
    EXPECT_THROW(object.Add("b", std::optional<int>()), ArgumentException);
    // 4.99 is a double and is refused, while a float such as 4.99f is accepted. The check after it
    // shows that a refused Add leaves no key behind.
    EXPECT_THROW(object.Add("b", 4.99), ArgumentException);
    EXPECT_FALSE(object.ContainsKey("b"));
    // An array takes one as it would any number.
    EXPECT_EQ(JsonArray<double>::Create().Add(4.99).ToString(), "[4.99]");
    // Building an object from pairs follows the same rule: a repeated key is an error, and the
    // later value does not win.
    EXPECT_THROW(ToJsonObject<int>({{"k", 1}, {"k", 2}}), DuplicatedKeyInJsonObjectException);
    object.Remove("a");
    EXPECT_EQ(object.ToString(), "{}");
}

TEST(JsonModel, GettersConvertWhatTheyCanAndNameWhatTheyCannot) {
    const auto object = JsonObject::FromJson(
        R"({"null":null,"big":4294967297,"digits":"12","huge":1e300,"c":"x","item":{"ID":"Coins","extra":1}})");
    // A key holding null gives an empty optional, while a missing key throws.
    EXPECT_EQ(object.GetString("null"), std::nullopt);
    // 4294967297 is 2^32 + 1, and only the low 32 bits are kept, which leaves 1.
    EXPECT_EQ(object.GetInt("big"), 1);
    EXPECT_EQ(object.GetLong("digits"), 12);
    EXPECT_EQ(object.GetChar("c"), 'x');
    EXPECT_THROW(object.GetString("missing"), ObjectNotFoundException);
    for (const auto* key : {"null", "huge", "c", "item"}) EXPECT_THROW(object.GetInt(key), InvalidObjectTypeException);
    EXPECT_THROW(object.GetJsonArray("item"), InvalidObjectTypeException);

    // GetObject refuses this item, while FromJson reads the same text, matching ID to id and
    // passing over the extra field.
    EXPECT_THROW(object.GetObject<Item>("item"), InvalidObjectTypeException);
    EXPECT_EQ(JsonObject::FromJson<Item>(object.GetJsonObject("item").ToString()).id, "Coins");
}

TEST(JsonModel, DatesAndDurationsGoThereAndBack) {
    // Written as days, a dot, then hours, minutes and seconds with seven decimals, with one minus
    // sign for the whole.
    const TimeSpan span = -(days(2) + 3h + 4min + 50ms);
    const auto object = JsonObject::Create().Add("at", Noon).Add("never", MinimumDate).Add("span", span);
    EXPECT_EQ(object.ToString(),
              R"({"at":"2025-03-04T12:00:00.5Z","never":"0001-01-01T00:00:00","span":"-2.03:04:00.0500000"})");
    EXPECT_EQ(object.GetDateTime("at"), Noon);
    EXPECT_EQ(object.GetDateTime("never"), MinimumDate);
    EXPECT_EQ(object.GetTimeSpan("span"), span);

    // 14:30 at an offset of +02:30 is 12:00 in UTC, and the last decimal is too fine to be kept.
    EXPECT_EQ(json::ReadDate("2025-03-04T14:30:00.5000001+02:30"), Noon);
    // The second and third have the right form but name a day and an hour that do not exist. The
    // last has text left over after a full date.
    for (const auto* bad : {"", "2025-02-30", "2025-03-04T25:00:00", "2025-03-04T12:00:00Zx"}) {
        EXPECT_THROW(json::ReadDate(bad), InvalidCastException) << bad;
    }

    const auto dates = JsonArray<DateTime>::Create().Add(Noon);
    // An array writes all seven decimals, where an object writes the shortest form.
    EXPECT_EQ(dates.ToString(), R"(["2025-03-04T12:00:00.5000000Z"])");
    // Dates are matched by their day: five hours later is still 4 March, twelve hours later is the
    // 5th.
    EXPECT_TRUE(dates.Contains(Noon + 5h));
    EXPECT_FALSE(dates.Contains(Noon + 12h));
}

TEST(JsonModel, CamelCaseLowersTheLeadingRunOfCapitals) {
    // The last capital of the run stays if a small letter follows it, so URLPath gives urlPath.
    // The first letter is lowered in any case, as in IsNew.
    const std::pair<const char*, const char*> cases[] = {{"IsNew", "isNew"}, {"ID", "id"},     {"URLPath", "urlPath"},
                                                         {"ABc", "aBc"},     {"AB C", "ab C"}, {"aB", "aB"}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(CamelCase(name), expected);
}

// The member names and the map key mix capitals, so the two naming rules give different text for
// them.
struct Entry {
    bool IsNew = true;
    std::map<std::string, int> PerURLPath{{"ShopURL", 1}};

    void Members(auto&& member) {
        member("IsNew", IsNew);
        member("PerURLPath", PerURLPath);
    }
};

TEST(JsonModel, TheLowerCaseRuleLowersWholeNamesAllTheWayDown) {
    const std::vector<Entry> entries(1);
    // Map keys follow the chosen rule as well, so ShopURL becomes shopurl here and shopURL under
    // the default rule below.
    EXPECT_EQ(ToJson(entries, DateFormat::Shortest, LowercaseContractResolver).Dump(),
              R"([{"isnew":true,"perurlpath":{"shopurl":1}}])");
    EXPECT_EQ(ToJson(entries).Dump(), R"([{"isNew":true,"perURLPath":{"shopURL":1}}])");
}

}  // namespace
}  // namespace velmora::backend
