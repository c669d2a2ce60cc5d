/*
 * Splits the sequence manager's current level into a segment number and a place within it, then
 * draws both as two labels and a row of balls. The split is stored once on the first frame; later
 * level changes show only after CalculateSegments and UpdateUI are called again, in that order.
 */
#include "framework/core/ui_multilevel_progress.h"

#include <string>

#include "platform/scene/scene.h"

namespace Ovenhall {

void UIMultilevelProgress::SafeInitialize() {
    if (!LevelManager) LevelManager = GetScene().FindObjectOfType<Pellmont::LevelSequenceManager>();
    LogErrorIfUnset(LevelManager.Get(), "Level Manager");
    PMBehaviour::SafeInitialize();
}

void UIMultilevelProgress::OnFirstFrame() {
    if (const Pellmont::LevelSequenceManager* manager = LevelManager.Get())
        CalculateSegments(manager->CurrentLevel, SegmentLength);
    UpdateUI();
}

void UIMultilevelProgress::CalculateSegments(int level, int segmentLength) {
    if (segmentLength < 1) {
        // The previous segment and place stay in force.
        LogWarningFormat("A segment needs at least one level, not {0}.",
                         {std::to_string(segmentLength)});
        return;
    }
    if (level < 0) {
        currentSegment = 1;
        // No ball index is -1 or lower, so every ball is drawn as still to come.
        currentLevel = -1;
        return;
    }
    // Level 6 with length 4 gives segment 2, place 2: balls 0 and 1 complete, ball 2 grey, ball 3
    // to come.
    currentSegment = level / segmentLength + 1;
    currentLevel = level % segmentLength;
}

void UIMultilevelProgress::UpdateUI() {
    if (Platform::TextLabel* text = CurrentSegmentText.Get())
        text->SetText(std::to_string(currentSegment));
    if (Platform::TextLabel* text = NextSegmentText.Get())
        text->SetText(std::to_string(currentSegment + 1));
    for (int i = 0; i < static_cast<int>(LevelBalls.size()); ++i) {
        Platform::Image* ball = LevelBalls[i].Get();
        if (!ball) continue;
        if (i < currentLevel) {
            ball->SetColor(CompleteTint);
            ball->SetSprite(SmallBall);
        } else {
            ball->SetColor(IncompleteTint);
            ball->SetSprite(i == currentLevel ? SmallBallGrey : SmallBall);
        }
    }
}

}  // namespace Ovenhall
