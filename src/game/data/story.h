// Story: the top card of the deck as the player meets it, with up to two requirement options.
#pragma once

#include <string>
#include <vector>

#include "game/data/constants.h"
#include "game/data/item_requirement.h"
#include "platform/scene/data_asset.h"

namespace Bagwright::Data {

class Story final : public Platform::DataAssetOf<Story> {
public:
    struct Fields {
        Constants::StoryType Type = Constants::StoryType::Quest;
        Constants::Set Set = Constants::Set::BagwrightBase;
        std::string Description;
        /// The story screen offers at most the first two.
        std::vector<ItemRequirement> Requirements;
    };

    Story() = default;
    Story(std::string name, Fields fields) : fields(std::move(fields)) { SetName(std::move(name)); }

    Constants::StoryType Type() const { return fields.Type; }
    Constants::Set Set() const { return fields.Set; }
    const std::string& Description() const { return fields.Description; }
    const std::vector<ItemRequirement>& Requirements() const { return fields.Requirements; }
    /// A player may always pass a story.
    bool IsSkippable() const { return true; }

private:
    Fields fields;
};

}  // namespace Bagwright::Data
