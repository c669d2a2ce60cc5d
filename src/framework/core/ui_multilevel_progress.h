// UIMultilevelProgress: progress through the levels in segments of four: the segment on show
// and the next, and one ball per level of the segment, done, current or to come.
#pragma once

#include <vector>

#include "framework/core/level_sequence_manager.h"
#include "framework/core/pm_behaviour.h"
#include "platform/render/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Ovenhall {

class UIMultilevelProgress : public Pellmont::PMBehaviour {
public:
    static constexpr int SegmentLength = 4;

    Platform::Ref<Pellmont::LevelSequenceManager> LevelManager;
    Platform::Ref<Platform::TextLabel> CurrentSegmentText;
    Platform::Ref<Platform::TextLabel> NextSegmentText;
    std::vector<Platform::Ref<Platform::Image>> LevelBalls;
    Platform::Sprite SmallBall;
    Platform::Sprite SmallBallGrey;
    Platform::Color IncompleteTint;
    Platform::Color CompleteTint;

    /// Segment `level` / `segmentLength` + 1 and the place in it. A level below 0 (a scene
    /// outside the database) is the first segment with no ball reached; a length below 1 is
    /// refused.
    void CalculateSegments(int level, int segmentLength);
    void UpdateUI();

    int CurrentSegment() const { return currentSegment; }
    int CurrentLevelInSegment() const { return currentLevel; }

protected:
    void SafeInitialize() override;
    void OnFirstFrame() override;

private:
    int currentSegment = 1;
    int currentLevel = 0;
};

}  // namespace Ovenhall
