// The guided first game's coach: its canvas over every screen, and the records it names (the
// guided deal and a lesson text for each of its steps).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/scene/scene_builder.h"

namespace Bagwright {

namespace Data {
class GuidedDeal;
class Info;
}  // namespace Data

struct CoachContent {
    const Data::GuidedDeal* deal = nullptr;
    /// By step name.
    std::map<std::string, const Data::Info*> lessons;
};

inline constexpr const char* GuidedDealName = "guided_first_game";

CoachContent ResolveCoach(SceneRecords& records);
void BuildCoach(SceneBuild& build, const CoachContent& content);

}  // namespace Bagwright
