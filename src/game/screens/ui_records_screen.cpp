/*
 * Loads the saved records and writes them into authored labels and a bar chart. UpdateUI reads
 * them from disk and hands them to Show, which keeps a copy in shown, fills the text rows and ends
 * with ShowChart; that scales the recent solo games through ChartBars. The reset takes two steps,
 * AskReset and then ConfirmReset or KeepRecords, and a confirmed reset displays its empty records
 * through the same Show.
 */
#include "game/screens/ui_records_screen.h"

#include <algorithm>

#include "game/records/records_file.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

// Indexed by the medal's number, which Show clamps to 0 to 3; the two must change together.
constexpr const char* MedalNames[] = {"None", "Bronze", "Silver", "Gold"};

std::string Played(const Records::ModeRecord& mode, bool wins) {
    std::string text = std::to_string(mode.played) + " played";
    if (wins) text += " · " + std::to_string(mode.won) + " won";
    return text;
}

void SetText(const Platform::Ref<Platform::TextLabel>& label, const std::string& text) {
    if (Platform::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

// top starts at 0, so negative scores cannot lower it, and it ends strictly above the tallest
// score or goal: 42 against a goal of 50 gives (50 + 5) / 5 * 5 = 55, bars of about 0.76 and 0.91.
// It is at least 5, so the divisions below never meet zero.
std::vector<ChartBar> ChartBars(const std::vector<Records::SoloScore>& scores, int& top) {
    top = 0;
    for (const Records::SoloScore& s : scores) top = std::max({top, s.score, s.goal});
    // Headroom above the tallest, in steps of five so the scale reads as a round number.
    top = top <= 0 ? 5 : (top + 5) / 5 * 5;
    std::vector<ChartBar> bars;
    for (const Records::SoloScore& s : scores)
        bars.push_back({std::clamp(float(s.score) / float(top), 0.0f, 1.0f), float(s.goal) / float(top),
                        s.score >= s.goal});
    return bars;
}

void UIRecordsScreen::UpdateUI() {
    Records::PlayerRecords records;
    std::string problem;
    if (Records::RecordsFile::ForPreferences().Load(records, problem) == Records::RecordsFile::LoadResult::SetAside)
        LogError(problem);
    SetText(message, problem.empty() ? "" : "Your records file was damaged. It was set aside and the records start again.");
    Show(records);
}

void UIRecordsScreen::Show(const Records::PlayerRecords& records) {
    shown = records;
    // The first label also states wins. A label past the end of records.single shows the campaign,
    // so the campaign's label must come after those of the modes.
    for (size_t i = 0; i < modeValues.size(); ++i) {
        if (i < records.single.size()) {
            SetText(modeValues[i], Played(records.single[i], i == 0));
        } else {
            SetText(modeValues[i], Played(records.campaign, true));
        }
    }
    // A dash keeps "nothing scored yet" apart from a real score of 0.
    const bool any = records.scoresCounted > 0;
    SetText(bestScore, any ? std::to_string(records.bestScore) : "—");
    SetText(averageScore, any ? std::to_string(records.AverageScore()) : "—");
    SetText(streak, std::to_string(records.streak) + " now · " + std::to_string(records.longestStreak) + " longest");
    for (Row& row : squireRows) {
        const auto found = records.bestBySquire.find(row.key);
        SetText(row.value, found == records.bestBySquire.end() ? "—" : std::to_string(found->second));
    }
    for (Row& row : questRows) {
        const auto found = records.quests.find(row.key);
        if (found == records.quests.end()) {
            SetText(row.value, "not tried");
            continue;
        }
        const Records::QuestRecord& q = found->second;
        // The clamp keeps the index inside MedalNames whatever number the record holds.
        const int medal = std::clamp(static_cast<int>(q.medal), 0, 3);
        SetText(row.value, std::string(MedalNames[medal]) + " · " + std::to_string(q.bestScore) + " · " +
                               std::to_string(q.attempts));
    }
    ShowChart(records);
}

void UIRecordsScreen::ShowChart(const Records::PlayerRecords& records) {
    int top = 0;
    const std::vector<ChartBar> heights = ChartBars(records.lastSolo, top);
    const Platform::UiRect* area = chart.Get();
    // Without a chart area the height is 0: bars shrink to their minimum and marks sit at -2.
    const float height = area ? area->SizeDelta().y : 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        Platform::Image* bar = bars[i].Get();
        Platform::Image* mark = i < goalMarks.size() ? goalMarks[i].Get() : nullptr;
        // Bars and marks without a game are switched off, so a short history leaves the later ones
        // hidden. With a height of 200 and shares of 0.76 and 0.91, the bar is 152 high and its
        // mark sits at 180.
        const bool shown = i < heights.size();
        if (bar) {
            bar->GetGameObject().SetActive(shown);
            if (shown) {
                Platform::UiRect& rect = *bar->Rect();
                // A game below zero still shows as a sliver, so no game goes missing from the row.
                rect.SetSizeDelta({rect.SizeDelta().x, std::max(3.0f, heights[i].score * height)});
                bar->SetColor(heights[i].reached ? reachedColor : missedColor);
            }
        }
        if (mark) {
            mark->GetGameObject().SetActive(shown);
            if (shown) {
                Platform::UiRect& rect = *mark->Rect();
                rect.SetAnchoredPosition({rect.AnchoredPosition().x, heights[i].goal * height - 2});
            }
        }
    }
    SetText(chartTop, std::to_string(top));
    SetText(chartCaption, records.lastSolo.empty()
                              ? "No solo game yet: your scores will show here."
                              : "Last " + std::to_string(records.lastSolo.size()) +
                                    " solo scores, oldest first. Gold line: the goal.");
}

void UIRecordsScreen::AskReset() {
    // Opening the question changes no records; the file is written in ConfirmReset.
    if (Platform::Canvas* question = resetQuestion.Get()) question->SetEnabled(true);
}

void UIRecordsScreen::KeepRecords() {
    if (Platform::Canvas* question = resetQuestion.Get()) question->SetEnabled(false);
}

// The question closes first, so it is gone whether or not the write succeeds. A failed write
// returns before Show, which leaves the old records on display beside the message.
void UIRecordsScreen::ConfirmReset() {
    KeepRecords();
    std::string error;
    if (!Records::RecordsFile::ForPreferences().Write(Records::PlayerRecords{}, error)) {
        LogError(error);
        SetText(message, "The records could not be reset: the data folder cannot be written.");
        return;
    }
    SetText(message, "");
    Show(Records::PlayerRecords{});
}

}  // namespace Bagwright
