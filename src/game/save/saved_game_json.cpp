/*
 * Turns a SavedGame into JSON text and back. Writing lays the record out under the current
 * version; reading parses strictly, checks the version and then walks the document with a Reader
 * that carries the path of the value it stands on. The first wrong field throws a BadField, which
 * ReadSavedGameJson turns into its error text. Types, ranges and list lengths are checked here,
 * while record names are not looked up in any content.
 */
#include "game/save/saved_game_json.h"

#include <set>

#include <nlohmann/json.hpp>

#include "game/data/item_types.h"
#include "platform/scene/enum_names.h"

namespace Bagwright::Save {
namespace {

using Json = nlohmann::json;

Json StreamJson(const Platform::RandomState& s) { return Json{{"seed", s.seed}, {"draws", s.draws}}; }

// Enumerators go into the file by name, so reordering an enum leaves old saves readable, but
// renaming an enumerator does not.
template <class E>
Json Names(const std::vector<E>& values) {
    Json out = Json::array();
    for (E v : values) out.push_back(Platform::EnumName(v));
    return out;
}

// These words must stay the ones ReadGame compares "decks" with; a new selection needs adding in
// both places, since a value without a case is written as Bagwright.
const char* DeckSelectionName(BoardWizard::DeckSelection d) {
    switch (d) {
        case BoardWizard::DeckSelection::Glimmerfall: return "Glimmerfall";
        case BoardWizard::DeckSelection::Both: return "Both";
        case BoardWizard::DeckSelection::Bagwright: break;
    }
    return "Bagwright";
}

// A failed read carries the path of the field and what belonged there.
struct BadField {
    std::string message;
};

// A value of the document together with its path from the root, built up by each At, as in
// players[1].cards[0].x. It holds the value by reference, so the parsed document must outlive its
// readers.
class Reader {
public:
    Reader(const Json& value, std::string path) : value(value), path(std::move(path)) {}

    Reader At(const char* key) const {
        // Tested before the lookup so that a list or number standing here is reported as the wrong
        // kind of value, not as an object that lacks the key.
        if (!value.is_object()) Fail(path.empty() ? "the file" : path, "an object");
        auto it = value.find(key);
        const std::string child = path.empty() ? key : path + "." + key;
        if (it == value.end()) throw BadField{"missing field \"" + child + "\""};
        return Reader(*it, child);
    }
    // Checks neither type nor bounds: call it only with an i below Size(), which has then also
    // proved that the value is a list.
    Reader At(size_t i) const { return Reader(value[i], path + "[" + std::to_string(i) + "]"); }
    // For fields a file may leave out; a field present as null still counts as there, and fails
    // when it is read.
    bool Has(const char* key) const { return value.is_object() && value.contains(key); }
    const std::string& Path() const { return path; }

    int Int() const {
        // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does
        // not.
        if (!value.is_number_integer()) Fail(path, "an integer");
        const auto v = value.get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) Fail(path, "an integer of 32 bits");
        return static_cast<int>(v);
    }
    // The limit itself is excluded, so Index(4) takes 0 to 3, and a limit of 0, from an empty
    // list, refuses every number.
    int Index(int limit) const {
        const int v = Int();
        if (v < 0 || v >= limit) Fail(path, "a number from 0 to " + std::to_string(limit - 1));
        return v;
    }
    uint64_t Unsigned() const {
        // The parser stores whole numbers without a sign as unsigned, which keeps the full 64 bits
        // a deal's number can have. The second test admits a signed value that is not negative,
        // such as -0.
        if (!value.is_number_unsigned() && !(value.is_number_integer() && value.get<int64_t>() >= 0))
            Fail(path, "a whole number of at least 0");
        return value.get<uint64_t>();
    }
    float Float() const {
        if (!value.is_number()) Fail(path, "a number");
        return value.get<float>();
    }
    bool Bool() const {
        if (!value.is_boolean()) Fail(path, "true or false");
        return value.get<bool>();
    }
    std::string Text() const {
        if (!value.is_string()) Fail(path, "a text");
        return value.get<std::string>();
    }
    // For fields that must name something. Those where empty has a meaning, like quest and held,
    // are read with Text instead.
    std::string Name() const {
        std::string v = Text();
        if (v.empty()) Fail(path, "a record name");
        return v;
    }
    // The list loops ask for the size first, so a value that is no list fails here before an
    // element is touched.
    size_t Size() const {
        if (!value.is_array()) Fail(path, "a list");
        return value.size();
    }
    std::vector<std::string> NameList() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < Size(); ++i) out.push_back(At(i).Name());
        return out;
    }
    template <class E>
    E Enum() const {
        const std::string name = Text();
        if (auto v = Platform::TryParseEnum<E>(name)) return *v;
        Fail(path, "one of the names of " + Platform::TypeNameOf<E>() + ", found \"" + name + "\"");
    }
    template <class E>
    std::vector<E> EnumList() const {
        std::vector<E> out;
        for (size_t i = 0; i < Size(); ++i) out.push_back(At(i).Enum<E>());
        return out;
    }
    // The count is checked here, before anyone draws that many numbers to continue the stream:
    // 4194304 passes and 4194305 is refused.
    Platform::RandomState Stream() const {
        const Reader draws = At("draws");
        const uint64_t count = draws.Unsigned();
        if (count > MaxStreamDraws)
            Fail(draws.Path(), "at most " + std::to_string(MaxStreamDraws) + " draws, as many as a game makes");
        return {At("seed").Unsigned(), count};
    }

    // Being noreturn lets Enum end in a call to it with no value to return.
    [[noreturn]] static void Fail(const std::string& where, const std::string& expected) {
        throw BadField{"field \"" + where + "\": expected " + expected};
    }

private:
    const Json& value;
    std::string path;
};

SavedGame ReadGame(const Reader& doc, int version) {
    SavedGame g;
    const Reader setup = doc.At("setup");
    g.setup.players = setup.At("players").Int();
    // Checked before anything else is read, because this number is the expected length of the
    // player list and the limit for activePlayer.
    if (g.setup.players < 1 || g.setup.players > Constants::Rules::MaxPlayers)
        Reader::Fail("setup.players", "from 1 to " + std::to_string(Constants::Rules::MaxPlayers) + " players");
    const std::string decks = setup.At("decks").Text();
    if (decks == "Bagwright") {
        g.setup.decks = BoardWizard::DeckSelection::Bagwright;
    } else if (decks == "Glimmerfall") {
        g.setup.decks = BoardWizard::DeckSelection::Glimmerfall;
    } else if (decks == "Both") {
        g.setup.decks = BoardWizard::DeckSelection::Both;
    } else {
        Reader::Fail("setup.decks", "Bagwright, Glimmerfall or Both, found \"" + decks + "\"");
    }
    g.setup.sourceDecks = setup.At("sourceDecks").NameList();
    g.setup.stacking = setup.At("stacking").Bool();
    g.setup.quest = setup.At("quest").Text();

    g.state = doc.At("state").Enum<GameState>();
    g.lastState = doc.At("lastState").Enum<GameState>();
    g.nextTurnState = doc.At("nextTurnState").Enum<GameState>();
    g.playerSetup = doc.At("playerSetup").Bool();
    g.questTurns = doc.At("questTurns").Int();
    g.deck = doc.At("deck").NameList();
    g.leftLoot = doc.At("leftLoot").NameList();
    g.rightLoot = doc.At("rightLoot").NameList();

    const Reader players = doc.At("players");
    // A setup of 2 players with three entries is refused, so an activePlayer within the setup's
    // range always has its entry in the list.
    if (players.Size() != static_cast<size_t>(g.setup.players))
        Reader::Fail("players", "one entry for each of the setup's " + std::to_string(g.setup.players) + " players");
    for (size_t i = 0; i < players.Size(); ++i) {
        const Reader p = players.At(i);
        SavedPlayer player;
        player.squires = p.At("squires").NameList();
        player.startingCards = p.At("startingCards").NameList();
        player.placingStartingCards = p.At("placingStartingCards").Bool();
        player.held = p.At("held").Text();
        const Reader cards = p.At("cards");
        for (size_t c = 0; c < cards.Size(); ++c) {
            const Reader card = cards.At(c);
            SavedCard laid;
            laid.card = card.At("card").Name();
            laid.x = card.At("x").Float();
            laid.y = card.At("y").Float();
            laid.turns = card.At("turns").Index(4);
            // Layers run below the number of cards, 0 to 4 for five cards; two cards on the same
            // layer are not refused here.
            laid.layer = card.At("layer").Index(static_cast<int>(cards.Size()));
            player.cards.push_back(std::move(laid));
        }
        // A version 1 file has no such field and asking for it would fail as missing, so its
        // players keep an empty list.
        if (version >= 2) {
            const Reader runes = p.At("runes");
            for (size_t r = 0; r < runes.Size(); ++r) {
                const Reader rune = runes.At(r);
                SavedRune chosen;
                // The index points into this player's own cards, which is why they are read first;
                // a rune entry for a player with no cards is refused.
                chosen.card = rune.At("card").Index(static_cast<int>(cards.Size()));
                // How many items the card lays is the content's to say.
                chosen.item = rune.At("item").Int();
                if (chosen.item < 0) Reader::Fail(rune.At("item").Path(), "a whole number of at least 0");
                chosen.chosen = rune.At("chosen").Name();
                player.runes.push_back(std::move(chosen));
            }
        }
        g.players.push_back(std::move(player));
    }
    g.activePlayer = doc.At("activePlayer").Index(g.setup.players);

    // The writer leaves the field out when there is no requirement, and its absence leaves the
    // optional empty.
    if (doc.Has("requirement")) {
        const Reader r = doc.At("requirement");
        SavedRequirement req;
        req.type = r.At("type").Enum<Constants::RequirementType>();
        req.amount = r.At("amount").Int();
        req.including = r.At("including").EnumList<Constants::ItemType>();
        req.excluding = r.At("excluding").EnumList<Constants::ItemType>();
        req.excludingItems = r.At("excludingItems").NameList();
        g.requirement = std::move(req);
    }
    // Has to come before the deal, which files older than version 3 take from this stream's seed.
    g.gameStream = doc.At("gameStream").Stream();
    g.botStream = doc.At("botStream").Stream();
    // The stream is seeded with the deal's number as the game is dealt.
    g.setup.deal = version >= 3 ? setup.At("deal").Unsigned() : g.gameStream.seed;
    // Decided by presence and not by version, so a file without the id still loads and keeps 0.
    if (setup.Has("game")) g.setup.game = setup.At("game").Unsigned();
    return g;
}

}  // namespace

// The library keeps object keys sorted, so equal games give equal text whatever order the fields
// are listed in. SaveWriter relies on that when it compares the text with the file's bytes to skip
// a write.
std::string WriteSavedGameJson(const SavedGame& g) {
    Json players = Json::array();
    for (const SavedPlayer& p : g.players) {
        Json cards = Json::array();
        for (const SavedCard& c : p.cards)
            cards.push_back({{"card", c.card}, {"x", c.x}, {"y", c.y}, {"turns", c.turns}, {"layer", c.layer}});
        // Written even when empty, because the reader demands the list from version 2 on.
        Json runes = Json::array();
        for (const SavedRune& r : p.runes)
            runes.push_back({{"card", r.card}, {"item", r.item}, {"chosen", r.chosen}});
        players.push_back({{"squires", p.squires},
                           {"startingCards", p.startingCards},
                           {"placingStartingCards", p.placingStartingCards},
                           {"held", p.held},
                           {"cards", std::move(cards)},
                           {"runes", std::move(runes)}});
    }
    // The version is always the current one, so each field ReadGame requires at that version must
    // be written here. A new required field needs a version test in ReadGame, or every older save
    // is refused for missing it.
    Json doc = {{"version", SavedGameVersion},
                {"setup",
                 {{"players", g.setup.players},
                  {"decks", DeckSelectionName(g.setup.decks)},
                  {"sourceDecks", g.setup.sourceDecks},
                  {"stacking", g.setup.stacking},
                  {"quest", g.setup.quest},
                  {"deal", g.setup.deal},
                  {"game", g.setup.game}}},
                {"state", Platform::EnumName(g.state)},
                {"lastState", Platform::EnumName(g.lastState)},
                {"nextTurnState", Platform::EnumName(g.nextTurnState)},
                {"playerSetup", g.playerSetup},
                {"activePlayer", g.activePlayer},
                {"questTurns", g.questTurns},
                {"deck", g.deck},
                {"leftLoot", g.leftLoot},
                {"rightLoot", g.rightLoot},
                {"players", std::move(players)},
                {"gameStream", StreamJson(g.gameStream)},
                {"botStream", StreamJson(g.botStream)}};
    if (g.requirement) {
        const SavedRequirement& r = *g.requirement;
        doc["requirement"] = {{"type", Platform::EnumName(r.type)},
                              {"amount", r.amount},
                              {"including", Names(r.including)},
                              {"excluding", Names(r.excluding)},
                              {"excludingItems", r.excludingItems}};
    }
    return doc.dump(1) + "\n";
}

namespace {

// The parser keeps the last of two equal keys and stops at a NUL byte; the game writes neither,
// so either is damage that would otherwise be read as a game.
bool ParseStrictly(std::string_view text, Json& doc, std::string& error) {
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error = "a NUL byte at byte " + std::to_string(nul) + " (damaged)";
        return false;
    }
    // One set of keys for each object still open, innermost last, so "card" may appear in every
    // laid card but only once within each.
    std::vector<std::set<std::string>> open;
    std::string repeated;
    const Json::parser_callback_t keys = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: open.emplace_back(); break;
            case Json::parse_event_t::object_end:
                if (!open.empty()) open.pop_back();
                break;
            case Json::parse_event_t::key:
                // In {"a":1,"a":2} the second insert of "a" fails and the key is noted. Only the
                // first repeat is kept, and parsing goes on.
                if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && repeated.empty())
                    repeated = parsed.get<std::string>();
                break;
            default: break;
        }
        // Returning false would drop the value from the document; the callback only watches.
        return true;
    };
    // With exceptions switched off, broken text comes back as a discarded value, tested next.
    doc = Json::parse(text, keys, false);
    if (doc.is_discarded()) {
        error = "not JSON (damaged or cut short)";
        return false;
    }
    if (!repeated.empty()) {
        error = "field \"" + repeated + "\" is given twice (damaged)";
        return false;
    }
    return true;
}

}  // namespace

bool ReadSavedGameJson(std::string_view text, SavedGame& game, std::string& error) {
    Json doc;
    if (!ParseStrictly(text, doc, error)) return false;
    // Only BadField is caught, so the Reader's getters must test a value's type before calling
    // get, whose own exceptions would pass through here.
    try {
        const Reader root(doc, "");
        const int version = root.At("version").Int();
        // Tested before other fields are read, since a newer file may have changed any of them and
        // would otherwise look damaged. Version 4 stops here, 0 fails below, and 1 to 3 are read.
        if (version > SavedGameVersion) {
            error = "written by a newer version of the game (save version " + std::to_string(version) +
                    ", this game reads up to " + std::to_string(SavedGameVersion) + ")";
            return false;
        }
        if (version < 1) Reader::Fail("version", "a save version from 1");
        // ReadGame fills a record of its own, so a throw partway leaves the caller's game as it
        // was.
        game = ReadGame(root, version);
        return true;
    } catch (const BadField& bad) {
        error = bad.message;
        return false;
    }
}

}  // namespace Bagwright::Save
