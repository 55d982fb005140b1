#include "servers/connection_table.hpp"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace servers {

struct ConnectionTable::State {
    std::size_t capacity;
    std::mutex mutex;
    std::condition_variable changed;
    std::list<std::shared_ptr<ConnectionPlace>> places;  // oldest first

    static bool silent(const ConnectionPlace& place) { return !place.spoke_.load(); }

    // Caller holds the lock.
    static void ask(ConnectionPlace& place) {
        place.asked_ = true;
        place.give_way_.set();
    }

    // Caller holds the lock. One silent client at a time is asked; one that was asked but
    // spoke just then keeps its place, and the next silent one is asked instead.
    void make_room() {
        const bool leaving = std::any_of(places.begin(), places.end(),
                                         [](const auto& place) { return place->asked_ && silent(*place); });
        if (leaving) return;
        const auto longest_silent = std::find_if(places.begin(), places.end(),
                                                 [](const auto& place) { return !place->asked_ && silent(*place); });
        if (longest_silent != places.end()) ask(**longest_silent);
    }

    void leave(const std::shared_ptr<ConnectionPlace>& place) {
        std::lock_guard lock(mutex);
        places.remove(place);
        changed.notify_all();
    }
};

ConnectionTable::ConnectionTable(std::size_t capacity) : state_(std::make_shared<State>()) {
    state_->capacity = capacity;
}

void ConnectionTable::admit(platform::LocalConnection connection, const Serve& serve) {
    auto place = std::make_shared<ConnectionPlace>();
    {
        std::unique_lock lock(state_->mutex);
        while (state_->places.size() >= state_->capacity) {
            state_->make_room();
            // Woken when a place frees; looked at again now and then in case the asked one spoke.
            state_->changed.wait_for(lock, std::chrono::milliseconds(50));
        }
        state_->places.push_back(place);
    }
    auto shared_connection = std::make_shared<platform::LocalConnection>(std::move(connection));
    auto work = [state = state_, place, shared_connection, serve] {
        serve(std::move(*shared_connection), *place);
        state->leave(place);
    };
    try {
        std::thread(work).detach();
    } catch (const std::system_error&) {
        work();
    }
}

bool ConnectionTable::drain(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(state_->mutex);
    for (const auto& place : state_->places) {
        if (!place->asked_ && State::silent(*place)) State::ask(*place);
    }
    return state_->changed.wait_until(lock, deadline, [this] { return state_->places.empty(); });
}

}  // namespace servers
