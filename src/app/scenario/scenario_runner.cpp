/*
 * Reads a JSON scenario, loads the content it names, lays its cards in order in a tableau session,
 * and prints which placements were legal along with the resulting inventory and score. Reading
 * gathers mistakes through a shared load state, and nothing is laid unless the whole file reads
 * well. The scenario holds pointers into the loaded content, so that content has to outlive both
 * the scenario and the session. The report numbers placements as they are laid and later uses
 * those numbers to say which card an item came from.
 */
#include "app/scenario/scenario_runner.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/content/content_files.h"
#include "game/content/content_loader.h"
#include "game/content/record_reader.h"
#include "game/data/item_types.h"
#include "game/data/point_kinds.h"
#include "game/data/shared_float.h"
#include "game/data/squire.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/flow/tableau_session.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/clamp_position.h"
#include "game/tableau/table_bounds.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/item.h"
#include "platform/log/log.h"
#include "platform/log/quoted_text.h"
#include "platform/scene/enum_names.h"
#include "platform/storage/json_text.h"

namespace Bagwright {

namespace {

using Content::Field;
using Content::Json;
using Content::ObjectReader;
namespace C = Constants;

// Scenarios are small hand-written files; anything bigger is a mistake.
constexpr std::uintmax_t MaxScenarioBytes = 1024u * 1024u;
// Bounds each coordinate of a card's place, in both directions from the origin.
constexpr int MaxLattice = 1000;
constexpr size_t MaxCards = 1000;

// One card to lay, with the choices the file made for it. The card pointer belongs to the loaded
// content. An empty requirement means none is set before laying.
struct ScenarioCard {
    const Data::Card* card = nullptr;
    CardLay lay;
    C::ItemOrientation orientation = C::ItemOrientation::Zero;
    std::optional<Data::ItemRequirement> requirement;
    bool startingCards = false;
};

// The records the game's scene names; a scenario may name others.
constexpr const char* SceneSnapDistance = "snap_distance";
constexpr const char* SceneVoidRune = "void_rune";
constexpr const char* SceneHideRune = "hide_rune";

// A scenario after its names have been resolved. The raw pointers are borrowed from the content
// set. Either rune may be null when neither the file nor the content supplies it; the snap
// distance may not.
struct Scenario {
    std::filesystem::path contentDir;
    const SharedFloat* snapDist = nullptr;
    std::vector<Platform::Ref<const Data::Squire>> squires;
    const Data::Item* voidRune = nullptr;
    const Data::Item* hideRune = nullptr;
    /// The size of the table cards must lie on; zero lays on an unbounded table.
    glm::vec2 table{0, 0};
    std::vector<ScenarioCard> cards;
};

/// The name of a record of kind T in the loaded content.
template <class T>
struct NamedValue {
    using Value = const T*;
    // Borrowed; it has to be loaded before a name can be read.
    const ContentSet* content;
    std::string_view label;  // "a card"

    std::string Expected() const { return "the name of " + std::string(label) + " in the content"; }
    // A value that is not a string and a string that names no record are both refused, with
    // different messages, so a misspelt name is quoted back to the writer.
    std::optional<const T*> Read(const Json& value, const Field& field) const {
        if (!value.is_string()) {
            field.FailValue(Expected(), value);
            return std::nullopt;
        }
        const auto& name = value.get_ref<const std::string&>();
        if (const T* found = content->Find<T>(name)) return found;
        field.Fail(Expected(), Content::Quote(name) + ", which names none");
        return std::nullopt;
    }
};

/// Reads the file as JSON, refusing repeated keys (the parser would keep only the last) and
/// nesting deeper than any content file may.
std::optional<Json> ReadJson(const std::filesystem::path& file, Field root) {
    // The error code form reports a missing or unreadable file as a mistake in the scenario
    // instead of throwing.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        root.Fail("a readable scenario file", ec.message());
        return std::nullopt;
    }
    // Checked before the file is opened, so an oversized one is never read into memory.
    if (size > MaxScenarioBytes) {
        root.Fail("a scenario of at most " + std::to_string(MaxScenarioBytes) + " bytes", std::to_string(size) + " bytes");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Platform::JsonText::ParseResult parsed = Platform::JsonText::Parse(text, Content::MaxContentNesting);
    // Too much nesting gets its own message, since such a text may otherwise be well-formed JSON.
    if (parsed.outcome == Platform::JsonText::Outcome::TooDeep) {
        root.Fail("lists and objects nested at most " + std::to_string(Content::MaxContentNesting) + " deep",
                  "deeper nesting");
        return std::nullopt;
    }
    if (!parsed.Ok()) {
        root.Fail("JSON", Platform::EscapeForMessage(parsed.error));
        return std::nullopt;
    }
    for (const auto& at : parsed.repeats) {
        Field where = root;
        // Walks from the root to the repeated field one step at a time, so the message names its
        // place: keys "cards", index 2 and "at" lead to the "at" of the third card.
        for (const auto& step : at) where = step.isIndex ? where.Element(step.index) : where.Child(step.key);
        where.Fail("each field once", "it again");
    }
    // Tested after the loop so that all repeats are reported together.
    if (!parsed.repeats.empty()) return std::nullopt;
    if (!parsed.value.is_object()) {
        root.FailValue("an object of scenario fields", parsed.value);
        return std::nullopt;
    }
    // The value is a member of a local, which a plain return would copy; the move avoids that.
    return std::move(parsed.value);
}

// Returns a value even when a field was wrong. The mistake is noted on the record, and
// ReadScenario refuses the whole file because of it.
std::optional<Data::ItemRequirement> ReadRequirement(ObjectReader& r, const ContentSet& content) {
    Data::ItemRequirement::Fields f;
    f.Type = r.Required("type", Content::EnumValue<C::RequirementType>{});
    f.Amount = r.Required("amount", Content::IntValue{0, 1000});
    const Content::ListValue<Content::EnumValue<C::ItemType>> types{{}, 0, 16};
    f.Including = r.Optional("including", f.Including, types);
    f.Excluding = r.Optional("excluding", f.Excluding, types);
    // Names resolve to plain pointers first and are then turned into the references that the
    // requirement stores.
    const auto items = r.Optional("excludingItems", std::vector<const Data::Item*>{},
                                  Content::ListValue<NamedValue<Data::Item>>{{&content, "an item"}, 0, 100});
    for (const Data::Item* item : items) f.ExcludingItems.emplace_back(item);
    return Data::ItemRequirement(std::move(f));
}

// Gives up only when the card itself is missing, after the other fields have been read, so that
// their mistakes are reported in the same run.
std::optional<ScenarioCard> ReadCard(ObjectReader& r, const ContentSet& content, bool startingCards) {
    ScenarioCard c;
    c.card = r.Required("card", NamedValue<Data::Card>{&content, "a card"});
    const Data::Cell at = r.Required("at", Content::CellValue{-MaxLattice, MaxLattice, -MaxLattice, MaxLattice,
                                                              "a lattice point"});
    c.lay.x = at.X;
    c.lay.y = at.Y;
    c.orientation = r.Optional("orientation", c.orientation, Content::EnumValue<C::ItemOrientation>{});
    // The enum's numeric value serves as the number of turns, so the order of its values matters
    // here.
    c.lay.turns = static_cast<int>(c.orientation);
    // The choice is read as an index into the list: "top" is 0 and the default, "bottom" is 1.
    c.lay.bottom = r.Optional("layer", size_t{0}, Content::ChoiceValue{{"top", "bottom"}}) == 1;
    // Without the field the optional stays empty, which RunScenario takes to mean that no
    // requirement applies.
    if (r.Has("requirement")) {
        c.requirement = r.Optional("requirement", std::optional<Data::ItemRequirement>{},
                                   Content::ObjectOf<std::optional<Data::ItemRequirement>>(
                                       "a requirement: an object with type, amount and optionally including, "
                                       "excluding and excludingItems",
                                       [&](ObjectReader& inner) {
                                           // The outer optional tells the reader whether the
                                           // object could be read; the inner one is the type of
                                           // the field's value.
                                           return std::optional<std::optional<Data::ItemRequirement>>(
                                               ReadRequirement(inner, content));
                                       }));
    }
    // The scenario-wide setting is the default and a card's own field overrides it, so one card
    // can opt out with false when the file says true.
    c.startingCards = r.Optional("startingCards", startingCards, Content::BoolValue{});
    if (!c.card) return std::nullopt;
    return c;
}

/// Reads the scenario; its content is loaded into `content` on the way. Every mistake found
/// is in `load.Errors`.
std::optional<Scenario> ReadScenario(const std::filesystem::path& file, const ScenarioOptions& options,
                                     Content::LoadState& load, std::unique_ptr<ContentSet>& content) {
    Content::RecordContext record(load, file.generic_string(), "scenario");
    const Field root(record, "");
    std::optional<Json> json = ReadJson(file, root);
    if (!json) return std::nullopt;
    ObjectReader r(*json, root);

    Scenario s;
    // Content named in the file is found beside the file, so a scenario travels with its folder.
    const std::string named = r.Optional("content", std::string{}, Content::TextValue{4096, true});
    // An absolute path in the field replaces the scenario's folder, by the joining rule of
    // std::filesystem::path.
    s.contentDir = named.empty() ? options.defaultContentDir : file.parent_path() / named;
    ContentLoadResult loaded = LoadContent(s.contentDir);
    // Stops here, since names cannot be resolved without content. The summary is followed by the
    // loader's own errors.
    if (!loaded.Ok()) {
        root.Child("content").Fail("a content folder that loads whole",
                                   std::to_string(loaded.Errors.size()) + " mistakes in " + s.contentDir.generic_string());
        for (ContentError& e : loaded.Errors) load.Errors.push_back(std::move(e));
        return std::nullopt;
    }
    // Ownership passes to the caller before any record is looked up, because the pointers gathered
    // below must stay valid after this function returns.
    content = std::move(loaded.Content);

    const auto squires = r.Required("squires", Content::ListValue<NamedValue<Data::Squire>>{{content.get(), "a squire"}, 1, 2});
    for (const Data::Squire* squire : squires) s.squires.emplace_back(squire);
    const NamedValue<Data::Item> itemName{content.get(), "an item"};
    // Either rune falls back to the record the scene names, and to null if the content has none;
    // that is not an error.
    s.voidRune = r.Optional("voidRune", content->Find<Data::Item>(SceneVoidRune), itemName);
    s.hideRune = r.Optional("hideRune", content->Find<Data::Item>(SceneHideRune), itemName);
    s.snapDist = r.Optional("snapDistance", content->Find<SharedFloat>(SceneSnapDistance),
                            NamedValue<SharedFloat>{content.get(), "a shared float"});
    // Complains only when the field was left out. A name that was given but not found has already
    // been reported by the reader, and a second message would confuse.
    if (!s.snapDist && !r.Has("snapDistance")) {
        root.Child("snapDistance")
            .Fail("the name of the shared float that sets the lattice pitch (the content has no " +
                      std::string(SceneSnapDistance) + ")",
                  "nothing");
    }
    // Without it a scenario lays on an unbounded table, as it always has; with it, on the table
    // players have.
    const size_t table = r.Optional("table", size_t{0}, Content::ChoiceValue{{"unbounded", "one set", "both sets"}});
    s.table = table == 1 ? TableBounds::OneSet : table == 2 ? TableBounds::BothSets : glm::vec2(0);
    // Has to be read before the cards, which take it as their default.
    const bool startingCards = r.Optional("startingCards", false, Content::BoolValue{});
    auto cards = r.Required(
        "cards", Content::ListValue<Content::ObjectValue<ScenarioCard, std::function<std::optional<ScenarioCard>(ObjectReader&)>>>{
                     {"a card to lay: an object with card, at and optionally orientation, layer, requirement and "
                      "startingCards",
                      [&](ObjectReader& c) { return ReadCard(c, *content, startingCards); }},
                     0,
                     MaxCards});
    r.Finish();
    // Reading goes on past mistakes so that one run lists as many as it can. Only here is the
    // scenario, possibly filled with fallback values, thrown away because of them.
    if (record.Failed()) return std::nullopt;
    s.cards = std::move(cards);
    return s;
}

// ---- Running and reporting ------------------------------------------------------------------

struct Placement {
    // Points into the scenario's card list, which must neither change nor go away before the
    // report is printed.
    const ScenarioCard* wanted = nullptr;
    // None means legal only when offTable is false, since a card off the table is never judged by
    // the rules.
    PlacementRule refused = PlacementRule::None;
    /// Asked for a point off the game's table.
    bool offTable = false;
};

// Collects the outcome of each placement while the cards are laid, then prints them with the
// session's inventory and score as text or JSON. It refers to the session and does not own it, so
// it must be used while the session lives.
class Report {
public:
    explicit Report(TableauSession& session) : session(session) {}

    void Laid(const ScenarioCard& wanted, PlacementRule refused, Card* placed, bool offTable = false) {
        // Added before the number is taken, so numbering starts at 1. Refused cards use up a
        // number too: if the second card is refused, the third is still 3 and matches its place in
        // the file. Only a card that stayed is entered in the map.
        placements.push_back({&wanted, refused, offTable});
        if (placed) numbers[placed] = static_cast<int>(placements.size());
    }

    void Print(std::ostream& out, bool json) {
        Data::Player& player = session.ActivePlayer();
        // Brings the score up to date before it is read below; both output forms depend on this.
        session.Scores().UpdatePlayerScore(player);
        const PlayerScore& score = session.Scores().GetPlayerScore(player);
        if (json) {
            out << Json(Document(player, score)).dump(2) << "\n";
        } else {
            Text(out, player, score);
        }
    }

private:
    static std::string Lay(const ScenarioCard& c) {
        return c.card->GetName() + " at (" + std::to_string(c.lay.x) + ", " + std::to_string(c.lay.y) + "), " +
               std::string(Platform::EnumName(c.orientation)) + ", " + (c.lay.bottom ? "bottom" : "top");
    }

    // Which placement an item came with and its anchor cell on that card.
    struct Where {
        // Zero stands for an item that none of the numbered placements brought, as those start at
        // 1.
        int card = 0;
        Data::Cell cell;
    };
    // Finds the card's number through the map and the cell through the card's bag. An item without
    // a card keeps the defaults.
    Where Locate(const Item& item) const {
        Where w;
        const Card* card = item.GetCard();
        if (!card) return w;
        auto it = numbers.find(card);
        if (it != numbers.end()) w.card = it->second;
        const auto& items = card->Items();
        const Data::Bag* bag = card->Data ? card->Data->Bag() : nullptr;
        // Items and bag contents are matched by position in their lists: the item at index 2 takes
        // the cell of the bag's entry 2. The loop stops at the shorter list and does not run
        // without a bag.
        for (size_t i = 0; i < items.size() && bag && i < bag->Contents().size(); ++i) {
            if (items[i].Get() == &item) w.cell = bag->Contents()[i].Position;
        }
        return w;
    }
    std::string Describe(const Item& item) const {
        const Where w = Locate(item);
        return item.Data().GetName() + " (card " + std::to_string(w.card) + ", cell " + std::to_string(w.cell.X) +
               ", " + std::to_string(w.cell.Y) + ")";
    }
    Json ItemJson(const Item& item) const {
        const Where w = Locate(item);
        return Json{{"item", item.Data().GetName()},
                    {"type", Platform::EnumName(item.Data().Type())},
                    {"card", w.card},
                    {"cell", Json::array({w.cell.X, w.cell.Y})}};
    }

    std::vector<const Item*> InventoryItems(const Data::Player& player) const {
        std::vector<const Item*> items;
        for (const auto& ref : player.Items()) {
            // The cast yields null for an empty reference or another kind of item, and those are
            // left out.
            if (const auto* item = dynamic_cast<const Item*>(ref.Get())) items.push_back(item);
        }
        return items;
    }

    void Text(std::ostream& out, const Data::Player& player, const PlayerScore& score) const {
        out << "Placements:\n";
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& p = placements[i];
            out << "  " << i + 1 << ". " << Lay(*p.wanted) << ": ";
            // Asked first, because a card off the table also carries the rule None and would
            // otherwise be printed as legal.
            if (p.offTable) {
                out << "refused by the table\n";
            } else if (p.refused == PlacementRule::None) {
                out << "legal\n";
            } else {
                out << "refused by " << Platform::EnumName(p.refused) << "\n";
            }
        }
        out << "Inventory:\n";
        for (const Item* item : InventoryItems(player)) {
            out << "  " << Describe(*item) << ", " << Platform::EnumName(item->Data().Type()) << "\n";
        }
        out << "Score:\n";
        for (const TableauPoint& point : score.Scores) {
            out << "  " << Platform::EnumName(point.Type) << " " << point.GetDisplayText() << ":";
            const char* separator = " ";
            for (const auto& ref : point.Items) {
                // An empty reference is passed over, so a point may list fewer items than it
                // holds.
                if (const Item* item = ref.Get()) out << separator << Describe(*item);
                separator = ", ";
            }
            out << "\n";
        }
        out << "Total: " << score.Total() << "\n";
    }

    // Holds the same facts as the text form, in a shape for programs: cells are number pairs and a
    // score's value is a number instead of its display text.
    Json Document(const Data::Player& player, const PlayerScore& score) const {
        Json doc = Json::object();
        Json laid = Json::array();
        for (const Placement& p : placements) {
            // `refusedBy` is null for a legal placement, the rule's name for a refused one, and
            // the fixed word "Table" for a card off the table, which is not a placement rule.
            const ScenarioCard& c = *p.wanted;
            laid.push_back(Json{{"card", c.card->GetName()},
                                {"at", Json::array({c.lay.x, c.lay.y})},
                                {"orientation", Platform::EnumName(c.orientation)},
                                {"layer", c.lay.bottom ? "bottom" : "top"},
                                {"legal", !p.offTable && p.refused == PlacementRule::None},
                                {"refusedBy", p.offTable ? Json("Table")
                                              : p.refused == PlacementRule::None
                                                  ? Json(nullptr)
                                                  : Json(std::string(Platform::EnumName(p.refused)))}});
        }
        doc["placements"] = std::move(laid);
        Json inventory = Json::array();
        for (const Item* item : InventoryItems(player)) inventory.push_back(ItemJson(*item));
        doc["inventory"] = std::move(inventory);
        Json scores = Json::array();
        for (const TableauPoint& point : score.Scores) {
            Json items = Json::array();
            for (const auto& ref : point.Items) {
                if (const Item* item = ref.Get()) items.push_back(ItemJson(*item));
            }
            scores.push_back(Json{{"type", Platform::EnumName(point.Type)}, {"value", point.Value}, {"items", items}});
        }
        doc["scores"] = std::move(scores);
        doc["total"] = score.Total();
        return doc;
    }

    TableauSession& session;
    std::vector<Placement> placements;
    // Cards are keys by address alone. Those that were refused are absent, so a card already gone
    // is not looked up.
    std::map<const Card*, int> numbers;
};

/// Keeps the game's own messages and warnings out of the report; its errors still show.
class QuietLog {
public:
    // Installing the sink returns the earlier one, which is kept for the destructor. The lambda
    // holds a reference to the stream, so the stream must outlive this object.
    explicit QuietLog(std::ostream& errors)
        : previous(Platform::Log::SetSink([&errors](const Platform::LogEntry& e) {
              if (e.level != Platform::LogLevel::Error) return;
              errors << Platform::Log::LevelName(e.level) << ": " << e.text << "\n";
          })) {}
    // Copying is deleted below because a second object would put the old sink back too early or
    // twice.
    ~QuietLog() { Platform::Log::SetSink(std::move(previous)); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    Platform::Log::Sink previous;
};

}  // namespace

namespace {
// Whether the card was asked to lie where the table would not let it rest.
bool OffTable(const Card& card) {
    const ClampPosition* clamp = card.GetComponent<ClampPosition>();
    // A card without a clamp has no edge to cross and counts as on the table.
    if (!clamp) return false;
    glm::vec2 low, high;
    clamp->AllowedRange(low, high);
    const glm::vec3 at = card.GetTransform().Position();
    // Allows for rounding, so a card laid exactly on the limit is not refused: 0.00005 past the
    // edge is accepted, 0.001 is not.
    constexpr float slack = 1e-4f;
    return at.x < low.x - slack || at.x > high.x + slack || at.y < low.y - slack || at.y > high.y + slack;
}
}  // namespace

// Returns 1 when the scenario cannot be read, with the mistakes on `errors` and nothing on `out`.
// Otherwise it returns 0, even when placements were refused: a refusal is a finding to report, not
// a failed run.
int RunScenario(const std::filesystem::path& file, const ScenarioOptions& options, std::ostream& out,
                std::ostream& errors) {
    Content::LoadState load(file.parent_path());
    // Declared ahead of the scenario and the session so that it is destroyed after them, since
    // both hold pointers into it.
    std::unique_ptr<ContentSet> content;
    std::optional<Scenario> scenario = ReadScenario(file, options, load, content);
    if (!scenario) {
        for (const ContentError& e : load.Errors) errors << e.ToString() << "\n";
        return 1;
    }

    // Created before the session and so destroyed after it; messages from the session's teardown
    // are filtered as well.
    QuietLog quiet(errors);
    TableauSessionSettings settings;
    settings.snapDist = scenario->snapDist;
    settings.voidRune = scenario->voidRune;
    settings.hideRune = scenario->hideRune;
    TableauSession session(settings);
    // Set before the first card is laid, so that all of them are made for the same table.
    session.Factory().tableauBounds = scenario->table;
    Data::Player& player = session.ActivePlayer();
    player.Squires = scenario->squires;

    Report report(session);
    for (const ScenarioCard& wanted : scenario->cards) {
        // Set anew for each card, because the value from the card before would otherwise carry
        // over.
        player.IsPlacingStartingCards = wanted.startingCards;
        // In force before the card is laid and cleared on both ways out of the loop body, so a
        // requirement applies to its own card alone.
        if (wanted.requirement) session.Placement().SetActiveRequirement(*wanted.requirement);
        Card* card = session.Lay(*wanted.card, wanted.lay);
        // Tested before Confirm, so a card off the table is discarded without being put to the
        // placement rules.
        if (card && OffTable(*card)) {
            session.Discard(*card);
            session.Placement().ClearActiveRequirement();
            report.Laid(wanted, PlacementRule::None, nullptr, true);
            // The continue skips the frame at the end of the body, so this path runs its own to
            // let the discarded card go.
            session.Loop().RunFrame(0);
            continue;
        }
        // A null card means that laying failed, and it is reported as an overlap without asking
        // Confirm.
        const PlacementRule refused = card ? session.Confirm(*card) : PlacementRule::OverlappingCard;
        session.Placement().ClearActiveRequirement();
        // A refused card is passed as null because it does not last beyond the frame, and its
        // address must not stay in the report.
        report.Laid(wanted, refused, refused == PlacementRule::None ? card : nullptr);
        // Thrown-away cards go at the end of the frame.
        session.Loop().RunFrame(0);
    }
    // Lowered before printing, so that the final scoring does not run under the last card's
    // setting.
    player.IsPlacingStartingCards = false;
    report.Print(out, options.json);
    return 0;
}

}  // namespace Bagwright
