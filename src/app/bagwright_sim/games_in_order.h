// A run's games played on several threads and handed on in the order of the games, so that
// what is made of them (the report) is the same as from one thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace SimApp {

/// Plays games 0 to `games` - 1 on `jobs` threads. Each thread calls `makePlayer` once, for a
/// player of its own (its scene and everything the scene keeps per thread), and
/// `player->Play(g)` for each game it takes; `take(g, result)` is called on the calling thread,
/// once per game, in the order of g. The player is destroyed on its thread.
template <class MakePlayer, class Take>
void PlayGamesInOrder(int games, int jobs, const MakePlayer& makePlayer, const Take& take) {
    using Player = typename decltype(makePlayer())::element_type;
    using Result = decltype(std::declval<Player&>().Play(0));
    std::atomic<int> next{0};
    std::mutex lock;
    std::condition_variable played;
    std::map<int, Result> waiting;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(jobs));
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            auto player = makePlayer();
            for (int g = next++; g < games; g = next++) {
                Result result = player->Play(g);
                {
                    std::lock_guard held(lock);
                    waiting.emplace(g, std::move(result));
                }
                played.notify_one();
            }
            player.reset();
        });
    }
    for (int g = 0; g < games; ++g) {
        std::unique_lock held(lock);
        played.wait(held, [&] { return waiting.count(g) > 0; });
        Result result = std::move(waiting.at(g));
        waiting.erase(g);
        held.unlock();
        take(g, result);
    }
    for (std::thread& t : threads) t.join();
}

}  // namespace SimApp
