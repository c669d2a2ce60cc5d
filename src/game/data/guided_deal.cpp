/*
 * Turns an authored guided deal into two flat lists: its cards in the order they are dealt, and
 * the coach's step names, whose number grows with the authored turns.
 */
#include "game/data/guided_deal.h"

namespace Bagwright::Data {

std::deque<Platform::Ref<const Card>> GuidedDeal::DealOrder() const {
    std::deque<Platform::Ref<const Card>> order{fields.leftLoot, fields.rightLoot};
    order.insert(order.end(), fields.startingCards.begin(), fields.startingCards.end());
    order.insert(order.end(), fields.stories.begin(), fields.stories.end());
    return order;
}

std::vector<std::string> GuidedDeal::StepNames() const {
    std::vector<std::string> names{"recruit", "first_card", "turn", "place_start", "confirm_start", "start_end"};
    for (size_t i = 0; i < fields.turns.size(); ++i) {
        const std::string t = "t" + std::to_string(i + 1) + "_";
        // Any negative option is a pass. A pass followed by option 0 gives t1_pass, t1_story,
        // t1_done, then t2_option through t2_end, t2_story and t2_done.
        if (fields.turns[i].option < 0) {
            names.push_back(t + "pass");
        } else {
            for (const char* step : {"option", "pile", "place", "confirm", "end"}) names.push_back(t + step);
        }
        names.push_back(t + "story");
        names.push_back(t + "done");
    }
    for (const char* step : {"score_items", "score_pairs", "score_junk", "score_continue", "game_over"})
        names.push_back(step);
    return names;
}

}  // namespace Bagwright::Data
