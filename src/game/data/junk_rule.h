// Junk rules: how a squire re-values the junk on its player's tableau: listed pieces alone,
// sets of identical pieces, or pieces lying next to suitable items. Scoring applies them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/constants.h"
#include "game/data/item.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/ref.h"

namespace Bagwright::Data {

/// The kinds of junk rule, one class each; content names a rule's kind by these names.
enum class JunkRuleKind : int32_t { Single = 0, Identical = 1, Adjacent = 2 };

class JunkRule : public Platform::DataAsset {
public:
    struct Fields {
        /// Shown on the squire information screen.
        std::string FlavorText = "Default Text.";
        /// Content paths of the pictures shown with the text.
        std::vector<std::string> Images;
    };

    JunkRule() = default;
    JunkRule(std::string name, Fields fields) : fields(std::move(fields)) { SetName(std::move(name)); }

    const std::string& FlavorText() const { return fields.FlavorText; }
    const std::vector<std::string>& Images() const { return fields.Images; }
    /// The points the rule gives.
    virtual int Value() const = 0;
    /// Which of the classes below the rule is.
    virtual JunkRuleKind Kind() const = 0;

private:
    Fields fields;
};

/// Listed junk is worth Value instead of the default.
class SingleJunkRule final : public Platform::DataAssetOf<SingleJunkRule, JunkRule> {
public:
    struct Fields {
        std::vector<Platform::Ref<const Item>> MatchingItems;
        int Value = 0;
    };

    SingleJunkRule() = default;
    SingleJunkRule(std::string name, JunkRule::Fields rule, Fields fields)
        : DataAssetOf(std::move(name), std::move(rule)), fields(std::move(fields)) {}

    const std::vector<Platform::Ref<const Item>>& MatchingItems() const { return fields.MatchingItems; }
    int Value() const override { return fields.Value; }
    JunkRuleKind Kind() const override { return JunkRuleKind::Single; }

private:
    Fields fields;
};

/// Sets of Count identical junk pieces (or, with OrMore, every group of at least Count) are
/// worth Value together.
class IdenticalJunkRule final : public Platform::DataAssetOf<IdenticalJunkRule, JunkRule> {
public:
    struct Fields {
        /// At least 1.
        int Count = 1;
        int Value = 0;
        bool OrMore = false;
    };

    IdenticalJunkRule() = default;
    IdenticalJunkRule(std::string name, JunkRule::Fields rule, Fields fields)
        : DataAssetOf(std::move(name), std::move(rule)), fields(fields) {}

    int Count() const { return fields.Count; }
    bool OrMore() const { return fields.OrMore; }
    int Value() const override { return fields.Value; }
    JunkRuleKind Kind() const override { return JunkRuleKind::Identical; }

private:
    Fields fields;
};

/// A listed item is worth Value once a neighbour qualifies under Rule.
class AdjacentJunkRule final : public Platform::DataAssetOf<AdjacentJunkRule, JunkRule> {
public:
    struct Fields {
        std::vector<Platform::Ref<const Item>> MatchingItems;
        int Value = 0;
        Constants::AdjacentRule Rule = Constants::AdjacentRule::Identical;
        /// Consulted only when Rule is Type.
        Constants::ItemType AdjacentType = Constants::ItemType::None;
    };

    AdjacentJunkRule() = default;
    AdjacentJunkRule(std::string name, JunkRule::Fields rule, Fields fields)
        : DataAssetOf(std::move(name), std::move(rule)), fields(std::move(fields)) {}

    const std::vector<Platform::Ref<const Item>>& MatchingItems() const { return fields.MatchingItems; }
    Constants::AdjacentRule Rule() const { return fields.Rule; }
    Constants::ItemType AdjacentType() const { return fields.AdjacentType; }
    int Value() const override { return fields.Value; }
    JunkRuleKind Kind() const override { return JunkRuleKind::Adjacent; }

private:
    Fields fields;
};

}  // namespace Bagwright::Data

namespace Platform {

template <>
struct EnumTable<Bagwright::Data::JunkRuleKind> {
    using E = Bagwright::Data::JunkRuleKind;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Single, "Single"}, {E::Identical, "Identical"}, {E::Adjacent, "Adjacent"}};
};

}  // namespace Platform
