// One reader per record kind. Each reads every field with its default, and adds the checks a
// field's type cannot express (cells inside the grid, fields that rule each other out).
#include "game/content/record_kinds.h"

#include <map>
#include <utility>

#include "game/data/bag.h"
#include "game/data/card.h"
#include "game/data/deck.h"
#include "game/data/guided_deal.h"
#include "game/data/info.h"
#include "game/data/item.h"
#include "game/data/item_type_penalty_quest.h"
#include "game/data/item_types.h"
#include "game/data/junk_rule.h"
#include "game/data/min_item_type_quest.h"
#include "game/data/shared_audio_clip.h"
#include "game/data/shared_float.h"
#include "game/data/squire.h"
#include "game/data/story.h"
#include "game/data/turn_count_quest.h"
#include "platform/audio/audio_file_info.h"

namespace Bagwright::Content {
/// The kinds of quest, one class each, as content names them.
enum class QuestKind { TurnCount, MinItemType, ItemTypePenalty };
}  // namespace Bagwright::Content

// How each quest kind is spelled as text. The specialization has to stand in a namespace enclosing
// Platform, so Bagwright::Content is closed before it and reopened after. A new kind needs an
// enumerator, an entry here and a case in ReadQuest's switch.
template <>
struct Platform::EnumTable<Bagwright::Content::QuestKind> {
    using E = Bagwright::Content::QuestKind;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::TurnCount, "TurnCount"}, {E::MinItemType, "MinItemType"}, {E::ItemTypePenalty, "ItemTypePenalty"}};
};

namespace Bagwright::Content {
namespace {

using namespace Bagwright::Data;
namespace C = Bagwright::Constants;
using Record = std::unique_ptr<Platform::DataAsset>;

// Ranges that keep content sane; anything outside them is a typing slip, not a design.
constexpr int MaxGridSide = 16;
constexpr int MaxPoints = 100;
// Also the upper limit for a medal's turns in ReadQuest, so changing it moves both ranges.
constexpr int MaxScore = 10000;
// The first number is the greatest length, the flag whether an empty text is refused: ShortText
// and LongText may be empty, Label may not.
const TextValue ShortText{200, false};
const TextValue LongText{20000, false};
const TextValue Label{200, true};
// Both ends are allowed and negative values read too, so a rule or bonus can cost points: -100 and
// 100 pass, 101 is a mistake.
const IntValue Points{-MaxPoints, MaxPoints};
const IntValue Score{0, MaxScore};
const ReferenceValue<Item> ItemName{"an item"};
const EnumValue<C::ItemType> ItemTypeName{};
const EnumValue<C::Medal> AnyMedal{};
// Narrows a medal to these three, for the fields that reward one: achievements and turn limits.
// Conditions and pictures read through AnyMedal instead.
const EnumValue<C::Medal> EarnedMedal{{C::Medal::Bronze, C::Medal::Silver, C::Medal::Gold}};

std::string CellText(Cell cell) { return "[" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + "]"; }

std::string EntryCount(size_t n) { return n == 1 ? "a list of 1 entry" : "a list of " + std::to_string(n) + " entries"; }

// Items ---------------------------------------------------------------------------------------

Record ReadItem(ObjectReader& r, const std::string& name) {
    // The pattern of all the readers with a Fields struct: it starts out holding the defaults, and
    // each Optional call is given the field's present value as its fallback. An absent key
    // therefore leaves the default declared in the data class, and no default is repeated here.
    Item::Fields f;
    f.DisplayName = r.Optional("displayName", f.DisplayName, ShortText);
    f.Type = r.Required("type", ItemTypeName);
    // At least one rectangle, since an item without any would cover no cell, and at most 64.
    f.Bounds = r.Required("bounds", ListValue<RectValue>{{}, 1, 64});
    f.Image = r.Optional("image", f.Image, PathValue{true});
    f.TileCount = r.Optional("tileCount", f.TileCount, IntValue{0, 100});
    f.MayBeCovered = r.Optional("mayBeCovered", f.MayBeCovered, BoolValue{});
    return std::make_unique<Item>(name, std::move(f));
}

// Bags ----------------------------------------------------------------------------------------

/// Every placed item must lie wholly on the grid, and no two may share a cell. Only entries
/// that read without mistakes are checked, so one wrong entry raises no second, made-up one.
void CheckBagCells(Cell size, const std::vector<std::pair<size_t, BagTransform>>& placedItems,
                   const Field& contents) {
    // Maps each cell to the entry that took it first. The pointers lead into placedItems, which
    // does not change during the check, so they stay valid.
    std::map<std::pair<int, int>, const std::pair<size_t, BagTransform>*> takenBy;
    for (const auto& entry : placedItems) {
        const BagTransform& placed = entry.second;
        // The number stored with an entry is its place in the file's list, not in placedItems,
        // which lacks the entries that failed to read. If entry 1 was dropped, the second sound
        // entry still reports as contents[2].
        const Field position = contents.Element(entry.first).Child("position");
        for (Cell cell : placed.Cells()) {
            // The size is a count, so the last valid cell is one less: on a 4 x 3 grid X runs from
            // 0 to 3 and Y from 0 to 2, and X = 4 is outside.
            if (cell.X < 0 || cell.Y < 0 || cell.X >= size.X || cell.Y >= size.Y) {
                position.Fail("the item to lie inside the " + std::to_string(size.X) + " x " + std::to_string(size.Y) +
                                  " grid",
                              Quote(placed.Item()->GetName()) + " turned " + Platform::EnumName(placed.Orientation) +
                                  " reaching cell " + CellText(cell));
                // One mistake per item is enough, as a turned item could stick out by several
                // cells. The cells it claimed before this one stay taken.
                break;
            }
            // When the cell is already taken, emplace changes nothing and returns the existing
            // entry. The earlier item thus keeps the cell, the later one gets the mistake, and the
            // message can name the earlier one.
            auto [at, isNew] = takenBy.emplace(std::make_pair(cell.X, cell.Y), &entry);
            if (!isNew) {
                position.Fail("cells no other item of the bag takes",
                              "cell " + CellText(cell) + ", taken by contents[" + std::to_string(at->second->first) +
                                  "] (" + Quote(at->second->second.Item()->GetName()) + ")");
                break;
            }
        }
    }
}

// Serves both bags.json and a bag written in place on a card. Every path returns the fields, even
// after mistakes: those are kept in the record context, not signalled by an empty result.
std::optional<Bag::Fields> ReadBagFields(ObjectReader& r) {
    constexpr size_t MaxContents = 256;
    Bag::Fields f;
    // Read before the contents, because the allowed positions depend on it. Each side runs from 1
    // to MaxGridSide.
    f.Size = r.Optional("size", f.Size, CellValue{1, MaxGridSide, 1, MaxGridSide, "a grid size", "columns", "rows"});
    const Cell size = f.Size;
    // Reads one entry of contents. It holds its own copy of the size, so with a 4 x 3 bag a
    // position may run from [0, 0] to [3, 2]. Only the item's origin is tested here; the cells it
    // reaches from there are left to CheckBagCells.
    auto placed = ObjectOf<BagTransform>(
        "a placed item {item, position, orientation}", [size](ObjectReader& t) -> std::optional<BagTransform> {
            auto item = t.TryRequired("item", ItemName);
            auto position = t.TryRequired("position", CellValue{0, size.X - 1, 0, size.Y - 1});
            const auto orientation =
                t.Optional("orientation", C::ItemOrientation::Zero, EnumValue<C::ItemOrientation>{});
            // A BagTransform is built from the item itself, so the reference must have been read
            // and must not be null before it is followed. Leaving the entry out also keeps it from
            // the cell check.
            if (!item || !item->Get() || !position) return std::nullopt;
            return BagTransform(**item, *position, orientation);
        });
    // A bag without contents is no mistake here; ReadCard is the one that insists on an item.
    const Json* contents = r.Take("contents");
    if (!contents) return f;
    const Field field = r.FieldOf("contents");
    const ListValue<decltype(placed)> list{placed, 0, MaxContents};
    // The list reader is not run, it only words the expectation, so its two conditions are tested
    // by hand. 256 entries pass; with 257 the whole list is refused and none is read.
    if (!contents->is_array() || contents->size() > MaxContents) {
        field.FailValue(list.Expected(), *contents);
        return f;
    }
    // Entry by entry rather than as one list, so the cells of every sound entry are checked.
    std::vector<std::pair<size_t, BagTransform>> sound;
    for (size_t i = 0; i < contents->size(); ++i) {
        // The index goes along with the entry because failed entries leave gaps in the sound list.
        if (auto t = placed.Read((*contents)[i], field.Element(i))) sound.emplace_back(i, std::move(*t));
    }
    CheckBagCells(size, sound, field);
    // The entries are moved out, so this has to follow CheckBagCells, which still reads them.
    for (auto& entry : sound) f.Contents.push_back(std::move(entry.second));
    return f;
}

Record ReadBag(ObjectReader& r, const std::string& name) {
    return std::make_unique<Bag>(name, ReadBagFields(r).value_or(Bag::Fields{}));
}

// Stories -------------------------------------------------------------------------------------

std::optional<ItemRequirement> ReadRequirement(ObjectReader& q) {
    ItemRequirement::Fields f;
    // Shared by including and excluding: either may be empty and neither may hold more than 8
    // types.
    const ListValue<EnumValue<C::ItemType>> types{{}, 0, 8};
    f.Type = q.Required("type", EnumValue<C::RequirementType>{});
    f.Amount = q.Required("amount", IntValue{0, 1000});
    f.Including = q.Optional("including", f.Including, types);
    f.Excluding = q.Optional("excluding", f.Excluding, types);
    f.ExcludingItems = q.Optional("excludingItems", f.ExcludingItems, ListValue<ReferenceValue<Item>>{ItemName, 0, 1000});
    // An empty list counts as not given, so an empty including beside a filled excluding passes.
    // With both filled the mistake goes to excluding, the one that would have no effect.
    if (!f.Including.empty() && !f.Excluding.empty()) {
        q.FieldOf("excluding").Fail("nothing while including is given (it is then never consulted)",
                                    EntryCount(f.Excluding.size()));
    }
    return ItemRequirement(std::move(f));
}

// Used for stories.json and, through ReadNamedOrInline, for a story written in place on a card. It
// always returns the fields; mistakes are noted on the record.
std::optional<Story::Fields> ReadStoryFields(ObjectReader& r) {
    Story::Fields f;
    f.Type = r.Required("type", EnumValue<C::StoryType>{});
    f.Set = r.Optional("set", f.Set, EnumValue<C::Set>{});
    f.Description = r.Optional("description", f.Description, LongText);
    // The story screen offers two options; a third could never be chosen.
    auto requirement = ObjectOf<ItemRequirement>("a requirement {type, amount, including, excluding, excludingItems}",
                                                 ReadRequirement);
    f.Requirements = r.Optional("requirements", f.Requirements, ListValue<decltype(requirement)>{requirement, 0, 2});
    return f;
}

Record ReadStory(ObjectReader& r, const std::string& name) {
    return std::make_unique<Story>(name, ReadStoryFields(r).value_or(Story::Fields{}));
}

// Cards ---------------------------------------------------------------------------------------

/// A field that names a record of kind T, or writes one out in place. A record written in
/// place is named after its owner and the field ("Goblin Ambush/story").
template <class T, class ReadFields>
Platform::Ref<const T> ReadNamedOrInline(ObjectReader& r, std::string_view key, std::string_view label,
                                         const std::string& owner, ReadFields readFields) {
    // The field is made before the lookup because a missing key must be reported at its path too.
    const Field field = r.FieldOf(key);
    const std::string expected = "the name of " + std::string(label) + " or " + std::string(label) + " written out in place";
    const Json* value = r.Take(key);
    if (!value) {
        field.Fail(expected, "nothing");
        return {};
    }
    // A string is taken as a name and resolved like any other reference. If that fails, the
    // mistake is already noted and the result is a null reference, so callers must test it, as
    // ReadCard does.
    if (value->is_string()) return ReferenceValue<T>{label}.Read(*value, field).value_or(nullptr);
    if (!value->is_object()) {
        field.FailValue(expected, *value);
        return {};
    }
    // The inner reader works under the owner's field, so mistakes inside the written-out record
    // are reported on the owner with the full path, and mark the owner as failed.
    ObjectReader inner(*value, field);
    auto fields = readFields(inner);
    // Must come after readFields: a key counts as known only once it has been asked for, so an
    // earlier call would report every field as unknown.
    inner.Finish();
    if (!fields) return {};
    auto record = std::make_unique<T>(owner + "/" + std::string(key), std::move(*fields));
    // Taken before the next line moves the pointer away; afterwards record is null and there would
    // be nothing to refer to.
    Platform::Ref<const T> ref(record.get());
    // The set takes over the new record. Without this it would be destroyed at the end of the
    // function, while the card goes on referring to it.
    r.Record().Load().Set->Add(std::move(record));
    return ref;
}

Record ReadCard(ObjectReader& r, const std::string& name) {
    Card::Fields f;
    f.Set = r.Optional("set", f.Set, EnumValue<C::Set>{});
    f.Story = ReadNamedOrInline<Story>(r, "story", "a story", name, ReadStoryFields);
    f.Bag = ReadNamedOrInline<Bag>(r, "bag", "a bag", name, ReadBagFields);
    // A card brings loot; one with none can be laid but never completes a game's table.
    if (f.Bag && f.Bag->Contents().empty() && !r.Record().Failed()) {
        r.FieldOf("bag").Fail("a bag holding at least one item", "a bag holding none");
    }
    return std::make_unique<Card>(name, std::move(f));
}

// Decks ---------------------------------------------------------------------------------------

Record ReadDeck(ObjectReader& r, const std::string& name) {
    auto cards = r.Required("cards", ListValue<ReferenceValue<Card>>{{"a card"}, 1, 10000});
    // The reader yields a vector while a deck takes a deque, hence the copy. The order of the file
    // is kept.
    return std::make_unique<Deck>(name, std::deque<Platform::Ref<const Card>>(cards.begin(), cards.end()));
}

// Junk rules ----------------------------------------------------------------------------------

Record ReadJunkRule(ObjectReader& r, const std::string& name) {
    // Read first, since it decides which other fields the rule has. Without it the function
    // returns null and asks for nothing else, so the remaining fields raise no misleading
    // mistakes.
    auto kind = r.TryRequired("kind", KindValue<JunkRuleKind>{});
    if (!kind) return nullptr;
    JunkRule::Fields rule;
    // Flavor text and images belong to every kind of rule, so they are read once before the switch
    // and moved into whichever rule is built.
    rule.FlavorText = r.Optional("flavorText", rule.FlavorText, LongText);
    rule.Images = r.Optional("images", rule.Images, ListValue<PathValue>{{true}, 0, 16});
    // At least one item, as a rule matching nothing could never apply. Single and Adjacent rules
    // use it; an Identical rule has no such field.
    const ListValue<ReferenceValue<Item>> matching{ItemName, 1, 1000};
    switch (*kind) {
        case JunkRuleKind::Single: {
            SingleJunkRule::Fields f;
            f.MatchingItems = r.Required("matchingItems", matching);
            f.Value = r.Required("value", Points);
            return std::make_unique<SingleJunkRule>(name, std::move(rule), std::move(f));
        }
        case JunkRuleKind::Identical: {
            IdenticalJunkRule::Fields f;
            f.Count = r.Optional("count", f.Count, IntValue{1, 100});
            f.Value = r.Required("value", Points);
            f.OrMore = r.Optional("orMore", f.OrMore, BoolValue{});
            return std::make_unique<IdenticalJunkRule>(name, std::move(rule), f);
        }
        case JunkRuleKind::Adjacent: {
            AdjacentJunkRule::Fields f;
            f.MatchingItems = r.Required("matchingItems", matching);
            f.Value = r.Required("value", Points);
            f.Rule = r.Required("rule", EnumValue<C::AdjacentRule>{});
            // The type is required for this rule alone. For other rules the key is still taken,
            // which makes it known to the reader, so a stray one gets the specific message below
            // instead of being called an unknown field.
            if (f.Rule == C::AdjacentRule::Type) {
                f.AdjacentType = r.Required("adjacentType", ItemTypeName);
            } else if (const Json* given = r.Take("adjacentType")) {
                r.FieldOf("adjacentType").FailValue("nothing unless rule is Type (it is consulted only then)", *given);
            }
            return std::make_unique<AdjacentJunkRule>(name, std::move(rule), std::move(f));
        }
    }
    // Each case returns, so this is reached only by a value that has no case.
    return nullptr;
}

// Squires -------------------------------------------------------------------------------------

std::optional<LootBonus> ReadLootBonus(ObjectReader& b) {
    // Two statements rather than two arguments of one call: the order in which arguments are
    // evaluated is unspecified, and so would be the order of the mistakes.
    const auto type = b.Required("type", ItemTypeName);
    const int bonus = b.Required("bonus", Points);
    return LootBonus(type, bonus);
}

/// One side of a bonus: a particular item, or any item of a type, never both.
void ReadBonusSide(ObjectReader& b, std::string_view itemKey, std::string_view typeKey,
                   Platform::Ref<const Item>& item, C::ItemType& type) {
    item = b.Optional(itemKey, item, ItemName);
    type = b.Optional(typeKey, type, ItemTypeName);
    // The value read above cannot show whether the key was present or the default was kept, so the
    // key is looked up again. Take does not remove anything, so asking twice is harmless.
    const Json* givenType = b.Take(typeKey);
    // With item1 and type1 both written the mistake goes to type1, the one without effect. Writing
    // neither is accepted and leaves both at their defaults.
    if (b.Has(itemKey) && givenType) {
        b.FieldOf(typeKey).FailValue("nothing while " + std::string(itemKey) + " is given (its type is then ignored)",
                                     *givenType);
    }
}

std::optional<AdjacentItemBonus> ReadAdjacentBonus(ObjectReader& b) {
    AdjacentItemBonus::Fields f;
    // Each side is read on its own, so one may name an item while the other names a type.
    ReadBonusSide(b, "item1", "type1", f.Item1, f.Type1);
    ReadBonusSide(b, "item2", "type2", f.Item2, f.Type2);
    f.Bonus = b.Required("bonus", Points);
    return AdjacentItemBonus(std::move(f));
}

Record ReadSquire(ObjectReader& r, const std::string& name) {
    Squire::Fields f;
    f.Set = r.Optional("set", f.Set, EnumValue<C::Set>{});
    f.SquireName = r.Required("squireName", Label);
    f.FlavorText = r.Optional("flavorText", f.FlavorText, LongText);
    f.HiredPrefPrefix = r.Optional("hiredPrefPrefix", f.HiredPrefPrefix, ShortText);
    f.HiredAchievementID = r.Required("hiredAchievementID", Label);
    f.Image = r.Optional("image", f.Image, PathValue{true});
    f.BadgeImage = r.Optional("badgeImage", f.BadgeImage, PathValue{true});
    // Required, unlike the junk rules and adjacency bonuses below, which may be left out.
    f.LootBonus = r.Required("lootBonus", ObjectOf<LootBonus>("a loot bonus {type, bonus}", ReadLootBonus));
    f.JunkRules = r.Optional("junkRules", f.JunkRules, ListValue<ReferenceValue<JunkRule>>{{"a junk rule"}, 0, 16});
    auto bonus = ObjectOf<AdjacentItemBonus>("an adjacency bonus {item1, type1, item2, type2, bonus}", ReadAdjacentBonus);
    f.AdjacentBonuses = r.Optional("adjacentBonuses", f.AdjacentBonuses, ListValue<decltype(bonus)>{bonus, 0, 64});
    return std::make_unique<Squire>(name, std::move(f));
}

// Quests --------------------------------------------------------------------------------------

/// Each medal at most once in a list the screens show one entry per medal from.
template <class Entry>
void CheckMedalsOnce(const std::vector<Entry>& entries, const Field& list) {
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (entries[j].Medal != entries[i].Medal) continue;
            list.Element(i).Child("medal").Fail("each medal once",
                                                "a second " + Platform::EnumName(entries[i].Medal) + " entry");
            // Without this a third Gold would be reported twice, once against each earlier one.
            break;
        }
    }
}

// Builds the reader for both conditions and achievements, which differ only in the medals and the
// texts they accept. The lambda copies both arguments, because the reader is used after this
// function has returned.
auto MedalTextOf(const EnumValue<C::Medal>& medals, const TextValue& text) {
    return ObjectOf<MedalText>("a medal and a text {medal, text}", [medals, text](ObjectReader& m) {
        MedalText entry;
        entry.Medal = m.Required("medal", medals);
        entry.Text = m.Required("text", text);
        return std::optional<MedalText>(std::move(entry));
    });
}

// Reads what all quest kinds share; ReadQuest adds the fields of the one kind. It always returns
// the fields, with any mistakes noted on the record.
std::optional<Quest::Fields> ReadQuestFields(ObjectReader& r) {
    Quest::Fields f;
    f.DisplayName = r.Required("displayName", Label);
    f.FlavorText = r.Optional("flavorText", f.FlavorText, LongText);
    f.HowToWinText = r.Optional("howToWinText", f.HowToWinText, LongText);
    f.QuestConditionsText = r.Optional("questConditionsText", f.QuestConditionsText, LongText);
    auto condition = MedalTextOf(AnyMedal, LongText);
    f.MedalConditions = r.Optional("medalConditions", f.MedalConditions, ListValue<decltype(condition)>{condition, 0, 4});
    // Runs on the entries as read, and blames the field by path, so the message leads to the
    // entry's own medal.
    CheckMedalsOnce(f.MedalConditions, r.FieldOf("medalConditions"));
    auto sprite = ObjectOf<MedalSprite>("a medal and a picture {medal, sprite}", [](ObjectReader& m) {
        MedalSprite entry;
        entry.Medal = m.Required("medal", AnyMedal);
        entry.Sprite = m.Required("sprite", PathValue{true});
        return std::optional<MedalSprite>(std::move(entry));
    });
    f.MedalSprites = r.Optional("medalSprites", f.MedalSprites, ListValue<decltype(sprite)>{sprite, 0, 4});
    CheckMedalsOnce(f.MedalSprites, r.FieldOf("medalSprites"));
    f.BestAttemptPrefPrefix = r.Optional("bestAttemptPrefPrefix", f.BestAttemptPrefPrefix, ShortText);
    f.MedalPrefPrefix = r.Optional("medalPrefPrefix", f.MedalPrefPrefix, ShortText);
    // A None entry would unlock its achievement on every game, medal or not.
    auto achievement = MedalTextOf(EarnedMedal, Label);
    // Not passed to CheckMedalsOnce, and up to 16 entries for three medals: one medal may unlock
    // several achievements.
    f.MedalAchievements =
        r.Optional("medalAchievements", f.MedalAchievements, ListValue<decltype(achievement)>{achievement, 0, 16});
    f.Decks = r.Required("decks", ListValue<ReferenceValue<Deck>>{{"a deck"}, 1, 64});
    f.SquireMode = r.Optional("squireMode", f.SquireMode, EnumValue<C::SquireMode>{});
    return f;
}

/// The last pair that fits wins, so each pair must be a better medal for no more turns.
void CheckMedalOrder(const std::vector<MedalTurnPair>& pairs, const Field& list) {
    // Starts at 1 because the first pair has none before it. Each pair is compared only with its
    // direct neighbour, which is enough to order the whole list.
    for (size_t i = 1; i < pairs.size(); ++i) {
        const MedalTurnPair& before = pairs[i - 1];
        const MedalTurnPair& pair = pairs[i];
        // Relies on the medals being declared from worst to best. Bronze for 12, Silver for 10,
        // Gold for 10 passes, as equal turns are allowed; Silver for 10 followed by Gold for 11
        // fails, since a game of 11 turns would then earn Gold but not Silver.
        if (pair.Medal > before.Medal && pair.Turns <= before.Turns) continue;
        list.Element(i).Fail("a better medal than the entry before, for no more turns",
                             Platform::EnumName(pair.Medal) + " for " + std::to_string(pair.Turns) + " turns after " +
                                 Platform::EnumName(before.Medal) + " for " + std::to_string(before.Turns));
    }
}

Record ReadQuest(ObjectReader& r, const std::string& name) {
    // As with junk rules, the kind decides which fields to ask for, so without it nothing more is
    // read and the result is null.
    auto kind = r.TryRequired("kind", KindValue<QuestKind>{});
    if (!kind) return nullptr;
    // Read before the switch, so the shared fields are checked for every kind and their mistakes
    // come first.
    Quest::Fields quest = ReadQuestFields(r).value_or(Quest::Fields{});
    switch (*kind) {
        case QuestKind::TurnCount: {
            TurnCountQuest::Fields f;
            f.MinPoints = r.Optional("minPoints", f.MinPoints, Score);
            auto pair = ObjectOf<MedalTurnPair>("a medal and its turns {medal, turns}", [](ObjectReader& m) {
                const auto medal = m.Required("medal", EarnedMedal);
                // Turns left out count as 10.
                const int turns = m.Optional("turns", 10, IntValue{1, MaxScore});
                return std::optional<MedalTurnPair>(MedalTurnPair(medal, turns));
            });
            // The field may be left out, which keeps the default, but an empty list is refused.
            // More than 3 could never pass CheckMedalOrder, as each entry must be a better medal
            // than the last and there are three to earn.
            f.Requirements = r.Optional("requirements", f.Requirements, ListValue<decltype(pair)>{pair, 1, 3});
            CheckMedalOrder(f.Requirements, r.FieldOf("requirements"));
            return std::make_unique<TurnCountQuest>(name, std::move(quest), std::move(f));
        }
        case QuestKind::MinItemType: {
            // All fields of this kind are optional, so a record with only the shared fields is
            // complete.
            MinItemTypeQuest::Fields f;
            f.Type = r.Optional("type", f.Type, ItemTypeName);
            f.MinCount = r.Optional("minCount", f.MinCount, IntValue{0, 1000});
            f.PointsToWin = r.Optional("pointsToWin", f.PointsToWin, Score);
            return std::make_unique<MinItemTypeQuest>(name, std::move(quest), f);
        }
        case QuestKind::ItemTypePenalty: {
            ItemTypePenaltyQuest::Fields f;
            f.Type = r.Optional("type", f.Type, ItemTypeName);
            // May be negative, as Points allows both signs, while the points to win start at 0.
            f.Value = r.Optional("value", f.Value, Points);
            f.PointsToWin = r.Optional("pointsToWin", f.PointsToWin, Score);
            return std::make_unique<ItemTypePenaltyQuest>(name, std::move(quest), f);
        }
    }
    return nullptr;
}

// The guided first game -------------------------------------------------------------------------

Record ReadGuidedDeal(ObjectReader& r, const std::string& name) {
    GuidedDeal::Fields f;
    const ReferenceValue<Card> card{"a card"};
    f.squire = r.Required("squire", ReferenceValue<Squire>{"a squire"});
    f.leftLoot = r.Required("leftLoot", card);
    f.rightLoot = r.Required("rightLoot", card);
    // Equal limits make this exactly two cards.
    f.startingCards = r.Required("startingCards", ListValue<ReferenceValue<Card>>{card, 2, 2});
    f.stories = r.Required("stories", ListValue<ReferenceValue<Card>>{card, 1, 100});
    // The order matters, because the index of the choice is stored: left is 0 and right is 1, for
    // both pile and storyTo.
    const ChoiceValue side{{"left", "right"}};
    // Captures by reference, which is sound because the reader is used only inside this function,
    // while side still exists.
    auto turn = ObjectOf<GuidedTurn>("a turn {take: 1 or 2 or \"pass\", pile, storyTo}", [&](ObjectReader& t) {
        GuidedTurn read;
        const auto take = t.Required("take", ChoiceValue{{"pass", "1", "2"}});
        // The choice's index less one: "pass" is 0 and becomes -1, "1" becomes option 0 and "2"
        // becomes option 1. Reordering the choices would change what the turns mean.
        read.option = static_cast<int>(take) - 1;
        // A pile left out is stored as 0, the same as "left".
        read.pile = static_cast<int>(t.Optional("pile", size_t{0}, side));
        read.storyTo = static_cast<int>(t.Required("storyTo", side));
        return std::optional<GuidedTurn>(read);
    });
    f.turns = r.Required("turns", ListValue<decltype(turn)>{turn, 1, 100});
    // Each list is checked for its own length above; this ties them together. Three stories with
    // two turns are reported on turns.
    if (f.turns.size() != f.stories.size())
        r.FieldOf("turns").Fail("one turn per story (" + std::to_string(f.stories.size()) + ")",
                                std::to_string(f.turns.size()) + " turns");
    return std::make_unique<GuidedDeal>(name, std::move(f));
}

// Small records -------------------------------------------------------------------------------

Record ReadInfo(ObjectReader& r, const std::string& name) {
    return std::make_unique<Info>(name, r.Required("text", TextValue{100000, true}));
}

Record ReadSharedAudioClip(ObjectReader& r, const std::string& name) {
    const std::string clip = r.Required("clip", PathValue{});
    // PathValue refuses an empty text, so an empty clip means the path was already reported. Going
    // on would try to read the content directory itself as a sound.
    if (clip.empty()) return std::make_unique<SharedAudioClip>(name, clip);
    // The header is checked now, so a broken sound is a content mistake, not a silent game.
    const std::filesystem::path file = r.Record().Load().Directory / clip;
    // Filled only for the check and dropped on return; the record keeps the path, not the sound.
    std::vector<uint8_t> bytes;
    Platform::AudioFileInfo info;
    std::string error;
    if (!Platform::ReadAudioFile(file, bytes, info, error))
        r.FieldOf("clip").Fail("a WAV or Ogg Vorbis sound file", Quote(clip) + ": " + error);
    return std::make_unique<SharedAudioClip>(name, clip, file);
}

Record ReadSharedFloat(ObjectReader& r, const std::string& name) {
    return std::make_unique<SharedFloat>(name, r.Required("value", FloatValue{-1e6f, 1e6f}));
}

}  // namespace

const std::vector<RecordKind>& RecordKinds() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order carries the references: items come before bags, stories and junk rules, bags and
    // stories before cards, cards before decks, decks before quests, and junk rules before
    // squires. Guided deals need both cards and squires. Junk rules and quests are listed under
    // their base type, so a reference finds them whatever their kind.
    static const std::vector<RecordKind> kinds{
        {"items.json", typeid(Item), ReadItem},
        {"bags.json", typeid(Bag), ReadBag},
        {"stories.json", typeid(Story), ReadStory},
        {"cards.json", typeid(Card), ReadCard},
        {"decks.json", typeid(Deck), ReadDeck},
        {"junk_rules.json", typeid(JunkRule), ReadJunkRule},
        {"squires.json", typeid(Squire), ReadSquire},
        {"quests.json", typeid(Quest), ReadQuest},
        {"guided_deals.json", typeid(GuidedDeal), ReadGuidedDeal},
        {"infos.json", typeid(Info), ReadInfo},
        {"shared_audio_clips.json", typeid(SharedAudioClip), ReadSharedAudioClip},
        {"shared_floats.json", typeid(SharedFloat), ReadSharedFloat},
    };
    return kinds;
}

}  // namespace Bagwright::Content
