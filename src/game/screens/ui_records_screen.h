// The Records screen: games played and won per mode, best and average score, the winning
// streak, the last solo scores as a bar chart with each game's goal marked, and on its second
// page the best score per first squire and each quest's best medal. Reset records asks first
// and then clears records.json alone.
#pragma once

#include <string>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/records/player_records.h"
#include "game/screens/screen_interfaces.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class UIRecordsScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    /// Authored: one value label per mode (solo, 2, 3 and 4 players, campaign).
    std::vector<Platform::Ref<Platform::TextLabel>> modeValues;
    Platform::Ref<Platform::TextLabel> bestScore, averageScore, streak, chartCaption, message;
    /// Authored: the chart's area, ChartLength bars in it and a goal mark over each.
    Platform::Ref<Platform::UiRect> chart;
    std::vector<Platform::Ref<Platform::Image>> bars, goalMarks;
    Platform::Ref<Platform::TextLabel> chartTop;
    /// Authored: a bar at or over its goal, and one under it.
    Platform::Color reachedColor = Platform::Color::White(), missedColor = Platform::Color::White();
    /// Authored, on the second page: a row per squire and per quest, its key and value label.
    struct Row {
        std::string key;
        Platform::Ref<Platform::TextLabel> value;
    };
    std::vector<Row> squireRows, questRows;
    /// Authored: the question asked before the records are reset.
    Platform::Ref<Platform::Canvas> resetQuestion;

    void UpdateUI() override;
    void AskReset();
    void ConfirmReset();
    void KeepRecords();

    const Records::PlayerRecords& Shown() const { return shown; }

private:
    void Show(const Records::PlayerRecords& records);
    void ShowChart(const Records::PlayerRecords& records);

    Records::PlayerRecords shown;
};

/// The height of each of the chart's bars and goal marks, as a share of the chart's height.
struct ChartBar {
    float score = 0;
    float goal = 0;
    bool reached = false;
};
std::vector<ChartBar> ChartBars(const std::vector<Records::SoloScore>& scores, int& top);

}  // namespace Bagwright
