// UIGameOverScreen: the results of a game: the players ranked by total, the winner or the tie
// with their portraits, the medal of a quest and the leaderboard.
#pragma once

#include <string>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "game/screens/screen_interfaces.h"
#include "platform/loop/routine.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

namespace Data {
class Player;
}

class UIGameOverScreen : public Pellmont::PMBehaviour, public IUpdatableScreen {
public:
    Platform::Ref<Platform::Image> squireImage;
    std::vector<Platform::Ref<Platform::Image>> squireImages;
    Platform::Ref<Platform::TextLabel> mainText;
    std::vector<Platform::Ref<Platform::TextLabel>> leaderboardText;
    std::string leaderboardFormat = "{0}: {1}";
    std::string spWinText = "You're hired!";
    std::string spLoseText = "You didn't make the cut!";
    std::string mpWinnerText = "{0} wins!";
    std::string mpTieText = "It's a tie!";
    std::string questWinText;
    std::string questLoseText;
    Platform::Ref<Platform::Image> badgeImage;
    Platform::Signal<> onUpdateUI;

    void UpdateUI() override;
    /// The board's players, highest total first; equal totals keep their board order.
    static std::vector<Data::Player*> Rank(const std::vector<Data::Player*>& players);
    /// The first of the ranking, or null when another player shares its total.
    static Data::Player* GetTopPlayer(const std::vector<Data::Player*>& ranked);
    /// The first of the ranking and every other player with its total.
    static std::vector<Data::Player*> GetTopPlayers(const std::vector<Data::Player*>& ranked);
    std::string GetMainText(Data::Player* topPlayer) const;
    void ReloadScene();

private:
    void UpdatePortraits(Data::Player* top, const std::vector<Data::Player*>& ranked);
    void UpdateLeaderboard(const std::vector<Data::Player*>& ranked);
    Platform::Routine RebuildLayout();

    Platform::RoutineHandle layoutRoutine;
};

}  // namespace Bagwright
